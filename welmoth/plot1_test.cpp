#include "welmoth/plot1.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace welmoth {
namespace {

TEST(PlotWindow, SpansSeriesAndSmoothCurve) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    std::vector<float> series, smooth;
    char normalise;
    float lower, upper;
  } cases[] = {
      {"both lines", {1, 5, 3}, {2, 0.5f, 4}, 'n', 0.5f, 5},
      {"standardised, lower smaller", {-1.5f, 2.5f}, {0, 0}, 'y', -2.5f, 2.5f},
      {"standardised, upper smaller", {-3, 1}, {0, 0}, 'y', -3, 3},
      {"only lower case y is standardised", {-3, 1}, {0, 0}, 'Y', -3, 1},
      {"spline marker", {1, 2, 3}, {-9998, nan, nan}, 'n', -9998, 3},
      {"not a number changes nothing", {nan, 2, 3}, {1, nan, 2}, ' ', 1, 3},
      {"wholly above the start bounds", {200000, 300000}, {250000, 250000}, 'n', 100000, 300000},
      {"wholly below the start bounds", {-200000}, {-300000}, 'n', -300000, -100000},
      // Standardising a series with sd 0 gives no number at all: the start
      // bounds are mirrored into an empty range.
      {"nothing but not-a-number", {nan, nan}, {nan, nan}, 'y', 100000, 100000},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.series.size());
    const PlotWindow w = plot_window(c.series, c.smooth, n, 1850, c.normalise);
    EXPECT_EQ(w.lower, c.lower) << c.what;
    EXPECT_EQ(w.upper, c.upper) << c.what;
    EXPECT_EQ(w.first_year, 1850.0f) << c.what;
    EXPECT_EQ(w.last_year, static_cast<float>(1850 + n - 1)) << c.what;
  }
}

}  // namespace
}  // namespace welmoth
