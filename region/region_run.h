// The loop over regions: region after region until the user declines
// another, then the closing line and the stop.
#pragma once

#include "region/region_style.h"

namespace region {

// Runs one region: the region dialogue, the region files with the yearly
// statistics, the spline dialogue with its plots.
void run_region(const RegionStyle& style);

// Runs regions until "Extract another region now?" is not answered y or Y;
// ends the run with its closing line.
[[noreturn]] void run_regions(const RegionStyle& style);

}  // namespace region
