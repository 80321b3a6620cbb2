// The three region files and the yearly statistics of a region.
//
// Region coordinates file  <name>_XY.txt   header line, column heads, one row per point
// Region values file       <name>_ALL.txt  header line, grid numbers, one row per included year
// Region average file      <name>_AVG.txt  header line, statistics table header, one row
//                                           per included year
#pragma once

#include <string>
#include <string_view>

#include "platform/text_out.h"
#include "region/grid.h"
#include "region/region_dialogue.h"
#include "region/region_style.h"
#include "region/statistics_table.h"

namespace region {

// The two region files that stay open through the spline dialogue.
struct RegionFiles {
  platform::TextOut values;   // unit 10
  platform::TextOut average;  // unit 11
  std::string average_name;   // the plot title shows it
};

// Writes and closes the region coordinates file, its columns in `order`.
void write_coordinates_file(const Region& region, CoordinateOrder order);

// Opens the region values and average files and writes their first lines.
void open_values_and_average_files(const Region& region, RegionFiles& files);

// Walks the years of the reconstruction: decides which are included (by
// the frozen answer), writes each included year's row of the region values
// file and fills the first three columns of the table; with the normalise
// answer "y" the first column becomes z-scores.
void write_values_and_fill_statistics(const Reconstruction& rec, const Region& region,
                                      const RegionStyle& style, platform::TextOut& values,
                                      StatisticsTable& table);

// The statistics table header with the spline period written into it.
std::string statistics_header(std::string_view header, int period);

// Writes the header and the rows to the region average file, then closes
// the values file and the average file.
void finish_region_files(RegionFiles& files, const RegionStyle& style, const StatisticsTable& table,
                         int period);

}  // namespace region
