// The series table that Welmoth smooths: one column per series, one row per
// year, in double precision, stored column by column so that a series is one
// contiguous run of values.
#pragma once

#include <span>

namespace welmoth {

inline constexpr int row_capacity = 2500;     // years
inline constexpr int column_capacity = 9000;  // file columns, the year column included
inline constexpr int name_length = 20;        // series names

// 180 MB when full. The program keeps it in static storage, zero at start:
// pages that the file does not fill are never touched, so a small table
// costs only its own size.
struct SeriesTable {
  double values[column_capacity][row_capacity];

  // Column c, counted from 0.
  std::span<double, row_capacity> column(int c) { return values[c]; }
};

}  // namespace welmoth
