#include "series/runbar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "series/stats.h"

namespace series {

namespace {

// Does a column-major table of `columns` columns fit its span?
bool holds(std::size_t size, long long rows, long long columns) {
  return rows >= 0 && columns >= 0 && static_cast<unsigned long long>(rows * columns) <= size;
}

// The span table's checks, shared by both routines.
void check_spans(const char* routine, std::span<const int> spans, int number_of_series,
                 int span_capacity) {
  if (number_of_series < 0) refuse(routine, "negative number of series");
  if (span_capacity <= number_of_series) {
    refuse(routine, "span table capacity " + std::to_string(span_capacity) + " below " +
                        std::to_string(number_of_series + 1) + " rows");
  }
  if (!holds(spans.size(), span_capacity, 2)) refuse(routine, "span table smaller than its capacity");
}

// Column c (from 1) of a column-major table, from row r (from 1).
template <class T>
std::span<T> column(std::span<T> table, int capacity, int c, long long r = 1) {
  return table.subspan(static_cast<std::size_t>(c - 1) * capacity + static_cast<std::size_t>(r - 1));
}

// The count of series column of yrtab, truncated to a whole number; a value
// no whole number can hold is given one too wide for any field, so it prints
// as asterisks.
long long whole_count(float n) {
  if (std::isnan(n) || std::fabs(n) >= 1e18f) return 1'000'000'000'000'000'000LL;
  return static_cast<long long>(n);
}

}  // namespace

void rrbar(std::span<const float> series, std::span<const int> spans, int number_of_series,
           int window_first_year, int& positive, float& rbar, float& sd, float& se,
           int window_length, int row_capacity, int span_capacity) {
  if (window_length < 1) refuse("rrbar", "window length below 1");
  check_spans("rrbar", spans, number_of_series, span_capacity);
  if (!holds(series.size(), row_capacity, number_of_series)) {
    refuse("rrbar", "series matrix smaller than its capacity");
  }

  const auto first_year_of = [&](int j) { return spans[j - 1]; };
  const auto last_year_of = [&](int j) { return spans[static_cast<std::size_t>(span_capacity) + j - 1]; };
  const long long first_row = static_cast<long long>(window_first_year) - first_year_of(number_of_series + 1) + 1;
  const long long window_last_year = static_cast<long long>(window_first_year) + window_length - 1;
  const bool window_in_matrix = first_row >= 1 && first_row + window_length - 1 <= row_capacity;

  int count = 0;
  double sum = 0.0;
  double sum_of_squares = 0.0;
  for (int i = 1; i < number_of_series; ++i) {
    for (int j = i + 1; j <= number_of_series; ++j) {
      const bool covered = window_first_year >= std::max(first_year_of(i), first_year_of(j)) &&
                           std::min(last_year_of(i), last_year_of(j)) >= window_last_year;
      if (!covered) continue;
      if (!window_in_matrix) {
        refuse("rrbar", "window from " + std::to_string(window_first_year) +
                            " covered by series spans but outside the series matrix");
      }
      float r, a, b;
      pearsn(column(series, row_capacity, i, first_row).first(window_length),
             column(series, row_capacity, j, first_row), r, a, b);
      if (r > 0.0f) {
        ++count;
        sum = sum + r;
        sum_of_squares = sum_of_squares + static_cast<double>(r) * r;
      }
    }
  }
  positive = count;
  if (count < 3) {
    rbar = rbar_none;
    sd = rbar_none;
    se = rbar_none;
    return;
  }
  rbar = static_cast<float>(sum / count);
  const double mean = rbar;
  // With nearly equal correlations, the single-precision mean can make the
  // difference a rounding error below zero: their spread is then zero, not
  // the square root of a negative number.
  const double spread = std::max(sum_of_squares - count * (mean * mean), 0.0);
  sd = static_cast<float>(std::sqrt(spread / (count - 1)));
  se = sd / std::sqrt(static_cast<float>(count));
}

namespace {

// What runbar's checks leave for the rest of it: the window length and
// overlap as used, and the years of the whole series matrix.
struct RunbarPlan {
  int length, overlap;
  int first_year, last_year;
  long long years;
};

// runbar's argument checks, and the plan they leave. Every check comes
// before anything is written, the caller's window length and overlap
// included.
RunbarPlan check_arguments(std::span<const float> series, std::span<const float> chronology,
                           std::span<const int> spans, int number_of_series, std::span<const float> segtab,
                           std::span<const float> yrtab, int window_length, int window_overlap,
                           int row_capacity, int span_capacity, const platform::TextOut& out) {
  if (window_length < 1) refuse("runbar", "window length " + std::to_string(window_length) + " below 1");
  int length = window_length;
  int overlap = window_overlap;
  if (length % 2 == 0) {
    // Windows of an odd length have a middle year; starting them one year
    // apart keeps a window's RBAR in the row of that year.
    overlap = length;
    length = length + 1;
  }
  if (overlap >= length) {
    refuse("runbar", "window overlap " + std::to_string(overlap) + " not smaller than the window length " +
                         std::to_string(length));
  }
  check_spans("runbar", spans, number_of_series, span_capacity);
  const int first_year = spans[number_of_series];
  const int last_year = spans[static_cast<std::size_t>(span_capacity) + number_of_series];
  if (last_year < first_year) refuse("runbar", "last year before the first year");
  const long long years = static_cast<long long>(last_year) - first_year + 1;
  if (years > row_capacity) {
    refuse("runbar", "row capacity " + std::to_string(row_capacity) + " below " + std::to_string(years) + " years");
  }
  if (!holds(series.size(), row_capacity, number_of_series) || !holds(chronology.size(), row_capacity, 2) ||
      !holds(segtab.size(), row_capacity, 7) || !holds(yrtab.size(), row_capacity, 3)) {
    refuse("runbar", "a table smaller than its row capacity");
  }
  if (!out.is_open()) refuse("runbar", "the year table's output is not open");
  return {length, overlap, first_year, last_year, years};
}

// Runs the windows: each accepted one gets its segtab row, and the running
// RBAR (column 2 of yrtab) of every year is filled from the accepted
// windows' mid-years. Returns the number of accepted windows.
int run_windows(std::span<const float> series, std::span<const int> spans, int number_of_series,
                std::span<float> segtab, std::span<float> yrtab, const RunbarPlan& plan,
                int row_capacity, int span_capacity) {
  const int length = plan.length;
  const int first_year = plan.first_year;
  int window_count = 0;
  const auto seg = [&](int r, int col) -> float& { return column(segtab, row_capacity, col, r)[0]; };
  const auto running_rbar = column(yrtab, row_capacity, 2).first(plan.years);
  const long long step = static_cast<long long>(length) - plan.overlap;
  const long long candidates = (static_cast<long long>(plan.last_year) - first_year + step) / step;
  long long previous_row = -1;  // 0-based row of the last accepted window's mid-year
  for (long long k = 0; k < candidates; ++k) {
    const long long start = first_year + k * step;
    const long long end = start + length - 1;
    if (end > plan.last_year) continue;
    int positive;
    float rbar, sd, se;
    rrbar(series, spans, number_of_series, static_cast<int>(start), positive, rbar, sd, se, length,
          row_capacity, span_capacity);
    if (rbar == rbar_none) continue;

    window_count = window_count + 1;
    const int c = window_count;
    const long long mid_year = start + length / 2;
    seg(c, 1) = static_cast<float>(mid_year);
    seg(c, 2) = static_cast<float>(positive);
    seg(c, 3) = rbar;
    seg(c, 4) = sd;
    seg(c, 5) = se;

    // The years from the previous window's mid-year on take the nearer of
    // the two windows' RBAR, the previous one when both are as near.
    const long long row = mid_year - first_year;
    for (long long r = previous_row + 1; r < row; ++r) {
      running_rbar[r] = (previous_row >= 0 && r - previous_row <= row - r) ? running_rbar[previous_row] : rbar;
    }
    running_rbar[row] = rbar;
    previous_row = row;

    float values_present = 0.0f;
    for (int j = 1; j <= number_of_series; ++j) {
      for (const float v : column(series, row_capacity, j, start - first_year + 1).first(length)) {
        if (v != rbar_missing) values_present = values_present + 1.0f;
      }
    }
    const float per_year = values_present / static_cast<float>(length);
    seg(c, 6) = rbar / (rbar + (1.0f - rbar) / per_year);
    seg(c, 7) = per_year;
  }

  const float last_rbar = previous_row >= 0 ? running_rbar[previous_row] : std::numeric_limits<float>::quiet_NaN();
  for (long long r = previous_row + 1; r < plan.years; ++r) running_rbar[r] = last_rbar;
  return window_count;
}

// Neff (column 3 of yrtab) and the adjusted chronology from the running
// RBAR, then the year table: RBAR, EPS and Neff per year.
void write_year_table(std::span<float> chronology, std::span<float> yrtab, int window_count,
                      const RunbarPlan& plan, int row_capacity, platform::TextOut& out) {
  // Parsed at the first call, so that later calls allocate nothing for them.
  static const struct {
    const platform::Format& heading = platform::format("(' YEAR     NC   RBAR1    EPS1   NEFF1')");
    const platform::Format& row = platform::format("(i5,i7,6f8.3)");
  } formats;

  const long long years = plan.years;
  const auto running_rbar = column(std::span<const float>(yrtab), row_capacity, 2).first(years);
  const auto values = column(std::span<const float>(chronology), row_capacity, 1).first(years);
  const auto adjusted = column(chronology, row_capacity, 2).first(years);
  const auto present = column(std::span<const float>(yrtab), row_capacity, 1).first(years);
  const auto neff = column(yrtab, row_capacity, 3).first(years);
  float mean, sd;
  mnsd(values, mean, sd);
  for (long long r = 0; r < years; ++r) {
    const float n = present[r];
    const float R = running_rbar[r];
    neff[r] = n / (1.0f + (n - 1.0f) * R);
    // Without a running RBAR there is nothing to adjust by.
    adjusted[r] = window_count == 0 ? values[r] : mean + std::sqrt(R * neff[r]) * (values[r] - mean);
  }

  out.write(formats.heading);
  for (long long r = 0; r < years; ++r) {
    const float n = present[r];
    const float R = running_rbar[r];
    const float eps = R * n / ((1.0f - R) + R * n);
    out.write(formats.row, {static_cast<long long>(plan.first_year + r), whole_count(n), R, eps, neff[r]});
  }
}

}  // namespace

void runbar(std::span<const float> series, std::span<float> chronology, std::span<const int> spans,
            int number_of_series, std::span<float> segtab, std::span<float> yrtab,
            int& window_count, int& window_length, int& window_overlap, int row_capacity,
            int span_capacity, platform::TextOut& out) {
  const RunbarPlan plan = check_arguments(series, chronology, spans, number_of_series, segtab, yrtab,
                                          window_length, window_overlap, row_capacity, span_capacity, out);

  // Parsed at the first call, so that later calls allocate nothing for them.
  static const struct {
    const platform::Format& window = platform::format(
        "(/1x,'Running RBAR window length: ',t37,i5/1x,'Running RBAR window overlap: ',t37,i5)");
    const platform::Format& segments = platform::format("(1x,'Running RBAR segments calculated: ',t37,i5)");
  } formats;

  window_length = plan.length;
  window_overlap = plan.overlap;
  platform::TextOut& terminal = platform::TextOut::standard_output();
  terminal.write(formats.window, {plan.length, plan.overlap});
  window_count =
      run_windows(series, spans, number_of_series, segtab, yrtab, plan, row_capacity, span_capacity);
  terminal.write(formats.segments, {window_count});
  write_year_table(chronology, yrtab, window_count, plan, row_capacity, out);
}

}  // namespace series
