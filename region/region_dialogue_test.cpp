/*
 * Checks select_grid_points on seven points: bounds are inclusive, NaN coordinates are never
 * chosen, and a reversed east/west box selects nothing. select sets the box on a static Region and
 * returns the chosen grid numbers.
 */
#include "region/region_dialogue.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace region {
namespace {

std::vector<int> select(const GridPoints& g, float high, float low, float east, float west) {
  static Region r;
  r.high_lat = high;
  r.low_lat = low;
  r.east_lon = east;
  r.west_lon = west;
  select_grid_points(g, r);
  return std::vector<int>(r.grid, r.grid + r.selected);
}

TEST(Selection, BoundsIncludedNaNNeverSelected) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float lat[] = {10, 10, -10, 0, nan, 5, 11};
  const float lon[] = {150, 200, 175, nan, 160, 149.99f, 160};
  static GridPoints g;
  g.count = 7;
  for (int i = 0; i < 7; ++i) {
    g.lat[i] = lat[i];
    g.lon[i] = lon[i];
  }
  // Points 1 to 3 lie on the bounds and are chosen. Points 4 and 5 have NaN coordinates, point 6
  // lies just west of the box and point 7 has latitude 11, so none of these is chosen.
  EXPECT_EQ(select(g, 10, -10, 200, 150), (std::vector<int>{1, 2, 3}));
  // West above east selects nothing: there is no wrap-around.
  EXPECT_EQ(select(g, 10, -10, 150, 200), std::vector<int>{});
}

}  // namespace
}  // namespace region
