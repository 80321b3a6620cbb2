// The loop over regions: region after region until the user declines
// another, then the closing line and the stop.
#pragma once

#include "region/grid.h"
#include "region/region_dialogue.h"
#include "region/region_files.h"
#include "region/region_style.h"

namespace region {

// What a run reads before its first region and every region works from:
// the two input tables and the program's style. Holds the full-size
// reconstruction table, so it belongs in static storage.
struct RunInputs {
  GridPoints grid_points;
  Reconstruction reconstruction;
  RegionStyle style;
};

// Runs one region: the region dialogue, the region files with the yearly
// statistics, the spline dialogue with its plots. The region keeps its box
// from the previous one; the table is filled afresh.
void run_region(const RunInputs& inputs, Region& region, StatisticsTable& table);

// Runs regions until "Extract another region now?" is not answered y or Y;
// ends the run with its closing line.
[[noreturn]] void run_regions(const RunInputs& inputs);

}  // namespace region
