// The three region files and the yearly statistics of a region.
//
// Region coordinates file  <name>_XY.txt   header line, column heads, one row per point
// Region values file       <name>_ALL.txt  header line, grid numbers, one row per included year
// Region average file      <name>_AVG.txt  header line, statistics table header, one row
//                                           per included year
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/text_file.h"
#include "region/grid.h"
#include "region/region_dialogue.h"
#include "region/region_style.h"

namespace region {

// One row per included year of the region: the count of present values, the
// three yearly statistics (columns 0-2) and their smooth curves (3-5). Rows
// past `rows` hold what earlier regions left and are never read.
struct StatisticsTable {
  int rows = 0;
  int first_year = -1;  // the first included year; -1 while there is none
  int ncnt[max_years] = {};
  float column[6][max_years] = {};

  std::span<float> col(int c) { return {column[c], static_cast<std::size_t>(rows)}; }
};

// The two region files that stay open through the spline dialogue.
struct RegionFiles {
  platform::TextOut values;   // unit 10
  platform::TextOut average;  // unit 11
  std::string average_name;   // the plot title shows it
};

// Writes and closes the region coordinates file.
void write_coordinates_file(const Region& region, bool longitude_first);

// Opens the region values and average files and writes their first lines.
void open_values_and_average_files(const Region& region, RegionFiles& files);

// Walks the years: decides which are included (by the frozen answer),
// writes each included year's row of the region values file and fills the
// table; with the normalise answer "y" the first column becomes z-scores.
void compute_yearly_statistics(const Region& region, const RegionStyle& style,
                               platform::TextOut& values, StatisticsTable& table);

// The statistics table header with the spline period written into it.
std::string statistics_header(std::string_view header, int period);

// Writes the header and the rows to the region average file, then closes
// the values file and the average file.
void finish_region_files(RegionFiles& files, const RegionStyle& style, const StatisticsTable& table,
                         int period);

}  // namespace region
