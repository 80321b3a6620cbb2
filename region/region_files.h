// The three region files and the yearly statistics of a region.
//
// Region coordinates file  <name>_XY.txt   header line, column heads, one row per point
// Region values file       <name>_ALL.txt  header line, grid numbers, one row per included year
// Region average file      <name>_AVG.txt  header line, statistics table header, one row
//                                           per included year
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/text_out.h"
#include "region/grid.h"
#include "region/region_dialogue.h"
#include "region/region_style.h"

namespace region {

// The columns of the statistics table: a region's three yearly statistics
// (Sundrel's mean, standard deviation and standard error; Parrack's median,
// largest and smallest value) and the smooth curve of each.
enum class Column : int {
  first,
  second,
  third,
  first_smooth,
  second_smooth,
  third_smooth,
};
inline constexpr int column_count = 6;

// One row per included year of the region: the count of present values and
// the six columns. Rows past `rows` hold what earlier regions left and are
// never read.
struct StatisticsTable {
  int rows = 0;
  // The first included year; -1 while there is none. 64 bits, as every
  // year a row stands for: years past the 32-bit range count on.
  std::int64_t first_year = -1;
  int ncnt[max_years] = {};
  float column[column_count][max_years] = {};

  // Column c, all max_years rows; the first `rows` of them are the region's.
  std::span<float, max_years> all(Column c) { return column[static_cast<int>(c)]; }
  std::span<const float, max_years> all(Column c) const { return column[static_cast<int>(c)]; }
  std::span<float> col(Column c) { return all(c).first(static_cast<std::size_t>(rows)); }
};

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
void compute_yearly_statistics(const Reconstruction& rec, const Region& region,
                               const RegionStyle& style, platform::TextOut& values,
                               StatisticsTable& table);

// The statistics table header with the spline period written into it.
std::string statistics_header(std::string_view header, int period);

// Writes the header and the rows to the region average file, then closes
// the values file and the average file.
void finish_region_files(RegionFiles& files, const RegionStyle& style, const StatisticsTable& table,
                         int period);

}  // namespace region
