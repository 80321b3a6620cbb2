// The reader of Welmoth's series table file: a header record of column
// names, the year column's first, then one record per year holding the year
// and one value per series, read free-form in double precision.
#pragma once

#include <span>
#include <string>

#include "platform/line_reader.h"
#include "welmoth/series_table.h"

namespace welmoth {

// Asks the column count (the year column included; 2 up to `columns`, asked
// again otherwise) and the missing value flag, then reads the open file with
// read_table. The file is neither opened nor closed here.
void rdtabdat(platform::LineReader& file, int rows, int columns, SeriesTable& table,
              std::span<int> first_years, std::span<int> last_years, std::span<int> year_counts,
              int& column_count, std::span<std::string> names, float& flag);

// Reads the header (column_count names, each cut or padded to 20 characters)
// and the year records up to the end of the file (a record that the end
// cuts short does not count), then leaves series i in column i of the table
// (from 0), with name i, first year i, last year i and year count i, and
// column_count reduced to the number of series.
//
// A value is missing when it equals the flag widened to double precision.
// A series runs from the year of its first present value to the year of its
// last one (year count = last - first + 1, at least 0); rows 0 up to its
// year count hold its values from its first year on, missing values inside
// the series in their own rows. A series without present values, and every
// series of a file without year records, has year count 0.
//
// More than `rows` year records is the error report: the table has no room
// for them. A series' year count comes from its years alone; years that
// jump can make it larger than `rows` (up to the largest whole number),
// and nothing here tests it.
void read_table(platform::LineReader& file, int rows, SeriesTable& table,
                std::span<int> first_years, std::span<int> last_years, std::span<int> year_counts,
                int& column_count, std::span<std::string> names, float flag);

}  // namespace welmoth
