#include "welmoth/rdtabdat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/error_report.h"
#include "platform/free_read.h"
#include "platform/text_out.h"

namespace welmoth {

namespace {

// The year of a record: its first value truncated toward zero (held within
// the range of a whole number, so that no year arithmetic can overflow).
int year_of(double value) {
  if (std::isnan(value)) return 0;
  const double year = std::trunc(value);
  if (year <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (year >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(year);
}

[[noreturn]] void too_many_records(const platform::LineReader& file, int rows) {
  throw platform::ErrorReport(
      "The series table file has more than " + std::to_string(rows) + " year records", "READ",
      file.unit());
}

}  // namespace

void rdtabdat(platform::LineReader& file, int rows, int columns, SeriesTable& table,
              std::span<int> first_years, std::span<int> last_years, std::span<int> year_counts,
              int& column_count, std::span<std::string> names, float& flag) {
  // A table needs its year column and at least one series, and no more
  // columns than there is room for.
  do {
    platform::say("(1x,'Enter number of columns including years',t45,'==> ',$)");
    platform::read_answer_values_or_fail({column_count});
  } while (column_count < 2 || column_count > columns);

  platform::say("(1x,'Enter missing value flag, e.g., -999.00',t45,'==> ',$)");
  platform::read_answer_values_or_fail({flag});

  read_table(file, rows, table, first_years, last_years, year_counts, column_count, names, flag);
}

void read_table(platform::LineReader& file, int rows, SeriesTable& table,
                std::span<int> first_years, std::span<int> last_years, std::span<int> year_counts,
                int& column_count, std::span<std::string> names, float flag) {
  const int columns = column_count;

  // The header: one name per file column, in one read.
  std::vector<platform::Target> name_targets;
  name_targets.reserve(columns);
  for (int c = 0; c < columns; ++c) {
    names[c].resize(name_length, ' ');
    name_targets.emplace_back(names[c]);
  }
  platform::read_free_or_fail(file, name_targets);

  // The year records. A record is read whole before it goes into its row, so
  // that one the end of the file cuts short leaves no trace; values that a
  // "/" leaves unread keep the row's 0.0.
  static double record[column_capacity];
  int row_count = 0;
  for (;;) {
    std::fill_n(record, columns, 0.0);
    const platform::ReadStatus status =
        platform::read_free(file, {std::span<double>(record, columns)});
    if (status == platform::ReadStatus::end_of_file) break;
    platform::check_read(status, file);
    if (row_count == rows) too_many_records(file, rows);
    for (int c = 0; c < columns; ++c) table.values[c][row_count] = record[c];
    ++row_count;
  }

  // Each series runs from its first present value to its last one. All of
  // them are measured against the year column before any moves up into the
  // column on its left, which drops the year column.
  static int first_rows[column_capacity];
  static int row_spans[column_capacity];
  const double missing = flag;
  const auto years = table.column(0);
  for (int i = 0; i + 1 < columns; ++i) {
    const auto from = table.column(i + 1);
    const auto present = [&](int r) { return !(from[r] == missing); };
    int first_row = 0;
    while (first_row < row_count && !present(first_row)) ++first_row;
    first_rows[i] = first_row;
    row_spans[i] = 0;
    if (first_row == row_count) {
      first_years[i] = 0;
      last_years[i] = 0;
      year_counts[i] = 0;
      continue;
    }
    int last_row = row_count - 1;
    while (!present(last_row)) --last_row;
    row_spans[i] = last_row - first_row + 1;

    const int first_year = year_of(years[first_row]);
    const int last_year = year_of(years[last_row]);
    // Worked out in 64 bits from the years: years that jump can give a count
    // past the rows, even past the 32-bit range, which is held at its top.
    // The caller, not the reader, decides what a series longer than a
    // column is worth. Years that run backwards give no rows at all.
    const std::int64_t count = std::int64_t{last_year} - first_year + 1;
    first_years[i] = first_year;
    last_years[i] = last_year;
    year_counts[i] = static_cast<int>(
        std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
  }
  for (int i = 0; i + 1 < columns; ++i) {
    const auto from = table.column(i + 1).subspan(first_rows[i], row_spans[i]);
    std::copy(from.begin(), from.end(), table.column(i).begin());
  }

  for (int i = 0; i + 1 < columns; ++i) names[i] = names[i + 1];
  column_count = columns - 1;
}

}  // namespace welmoth
