// What tells the two region extraction programs apart within the stages they
// share: everything else of a region (dialogue, files, splines, plots, loop)
// is common code.
#pragma once

#include <span>
#include <string_view>

#include "region/grid.h"

namespace region {

// The three yearly statistics of the present values of one year (at least
// one value). The routine may reorder the values.
using YearlyStatistics = void (*)(std::span<float> present, float& first, float& second,
                                  float& third);

struct RegionStyle {
  // Whether the normalise question is asked; without it a region is treated
  // as answered "n" (no z-scores, temperature labels on the plots).
  bool ask_normalise = false;
  // Column order of the region coordinates file.
  CoordinateOrder coordinate_order = CoordinateOrder::latitude_first;
  // The statistics table header: exactly 60 characters; the spline period is
  // written into its blanks at columns 38-40, 46-48 and 54-56.
  std::string_view table_header;
  YearlyStatistics yearly_statistics = nullptr;
};

}  // namespace region
