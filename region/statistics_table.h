// The statistics table of a region: its three yearly statistics and their
// smooth curves, one row per included year. The region files stage fills
// the statistics, the plots smooth and draw them, and the region average
// file is written from the whole table.
#pragma once

#include <cstdint>
#include <span>

#include "region/grid.h"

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

}  // namespace region
