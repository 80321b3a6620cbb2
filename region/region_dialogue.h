// The region dialogue: the sub-region box with its echo and check, the
// selection of the grid points inside it, the region name and the frozen
// and normalise questions.
#pragma once

#include <string>

#include "region/grid.h"

namespace region {

struct Region {
  // The box, in the order asked. Kept from one region to the next: a "/"
  // answer leaves a bound as the previous region had it.
  float high_lat = 0.0f;
  float low_lat = 0.0f;
  float east_lon = 0.0f;
  float west_lon = 0.0f;

  // The selected grid points in grid number order.
  int selected = 0;
  float lat[max_grid_points] = {};
  float lon[max_grid_points] = {};
  int grid[max_grid_points] = {};  // grid numbers, 1-based
  float mean_lat = 0.0f;
  float mean_lon = 0.0f;

  // The name as typed, its first 20 characters without leading and trailing
  // blanks; the region files and the plot title carry all of it.
  std::string name;
  char frozen = 'y';     // 'y', 'n', or any other character as typed
  char normalise = 'n';  // likewise
};

// Asks the box until it is confirmed and selects at least one grid point;
// leaves the selection and the means of its coordinates.
void ask_sub_region(const GridPoints& points, Region& region);

// Selects the grid points inside the box, bounds included; returns their
// number.
int select_grid_points(const GridPoints& points, Region& region);

void ask_region_name(Region& region);
void ask_frozen(Region& region);
void ask_normalise(Region& region);

}  // namespace region
