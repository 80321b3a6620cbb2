// The two input tables of a region extraction run: the grid point list of
// the XY coordinates file and the reconstruction table (one row per year,
// one column per grid point). Both are read once, before the first region,
// and only read afterwards.
//
// The tables are fixed-size: the program keeps them in static storage,
// where untouched pages cost nothing, so a small input keeps a small
// footprint while the full 2500 x 12000 table needs no allocation. Every
// member starts at zero, so that such an object lies in zero-filled storage
// rather than in the program file.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/free_read.h"
#include "platform/line_reader.h"

namespace region {

inline constexpr int max_grid_points = 12000;
inline constexpr int max_years = 2500;
// A grid point without data in a year; missing only where a value equals it
// exactly in single precision.
inline constexpr float missing_value = -99.999f;

// Which coordinate of a grid point comes first in a coordinates file.
enum class CoordinateOrder { latitude_first, longitude_first };

struct GridPoints {
  int count = 0;
  // Indexed by grid number - 1. One slot more than the limit, so that a
  // pair past the limit is read (and reported) without writing past the end.
  float lat[max_grid_points + 1] = {};
  float lon[max_grid_points + 1] = {};
};

struct Reconstruction {
  int first_year = 0;
  // Row r (0-based) stands for the year first_year + r. The last year is
  // kept in 64 bits: years that run on past the largest 32-bit whole number
  // are counted on, not wrapped.
  std::int64_t last_year = 0;
  int years = 0;
  // Values per row: the grid point count the table was read with.
  int width = 0;
  // One row more than the limit: a record past the limit is read into it
  // and reported, never written past the table's end. No initialiser: in
  // static storage it starts at zero without a page being touched.
  float table[max_years + 1][max_grid_points];

  std::span<float> row(int r) { return {table[r], static_cast<std::size_t>(width)}; }
  std::span<const float> row(int r) const { return {table[r], static_cast<std::size_t>(width)}; }
};

// Reads coordinate pairs free-form to the end of the file, each in `order`.
// A pair that does not read is skipped and takes no grid number. More pairs
// than the limit end the run with the error report naming the file.
void read_grid_points(platform::LineReader& in, std::string_view file_name, CoordinateOrder order,
                      GridPoints& points);

// Moves every negative longitude east by 360 degrees.
void move_across_dateline(GridPoints& points);

// One reconstruction record: the year and one value per grid point.
using RecordReader = platform::ReadStatus (*)(platform::LineReader& in, int& year,
                                              std::span<float> values);

// Skips the header line (a file without one ends the run with the error
// report), then reads one record of `width` values per year straight into
// its row; a record that does not read is skipped and the next one fills
// the same row. Only the first good record's year counts: row r stands for
// first year + r. More records than the limit end the run with the error
// report naming the file.
void read_reconstruction(platform::LineReader& in, std::string_view file_name,
                         RecordReader read_record, int width, Reconstruction& rec);

}  // namespace region
