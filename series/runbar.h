// Running inter-series correlation: how strongly a set of overlapping yearly
// series agree, window of years by window of years. In each window the
// Pearson correlation of every pair of series whose spans cover the whole
// window is taken; the positive ones are averaged (RBAR), and from RBAR come
// the expressed population signal (EPS) and the effective number of series
// (Neff).
//
// Tables are single precision, stored column after column with the leading
// dimension (row capacity) given: element (row r, column c), both counted
// from 1, is table[(c - 1) * capacity + (r - 1)]. Row r of every per-year
// table belongs to the year first year + r - 1.
//
// - Series matrix: row_capacity by number of series; column j holds series
//   j. -9.99 marks a missing value, but only the count of values per window
//   looks at it; which pairs are correlated is decided by the spans alone.
// - Span table (whole numbers): span_capacity by 2. Row j holds the first and
//   last year of series j; row number of series + 1 holds the first and the
//   last year of the whole series matrix.
// - Chronology: row_capacity by 2; column 1 (in) one value per year; column 2
//   (out) the same chronology adjusted for its changing number of series.
// - segtab: row_capacity by 7, one row per accepted window in window order:
//   mid-year, number of positive correlations, RBAR, their standard
//   deviation, their standard error, EPS, mean number of series with a value
//   per year of the window.
// - yrtab: row_capacity by 3, one row per year: number of series present
//   (in, the caller's), running RBAR (out), Neff (out).
#pragma once

#include <span>

#include "platform/text_out.h"
#include "series/invalid_call.h"

namespace series {

// What rrbar gives for RBAR, its standard deviation and standard error when
// the window has fewer than 3 positive correlations (or there are fewer than
// 2 series).
inline constexpr float rbar_none = -99.9f;

// A missing value in the series matrix (compared exactly).
inline constexpr float rbar_missing = -9.99f;

// The statistics of the window of `window_length` years that starts in
// `window_first_year`: every pair of series i < j whose spans both cover the
// window is correlated over it; correlations greater than 0 are counted in
// `positive` and averaged into `rbar` (double-precision sums), with their
// standard deviation `sd` and standard error `se`. Fewer than 3 of them
// give rbar_none in all three (and `positive` keeps its count).
// Refused: a window length below 1, tables too small for their capacities, a
// covered window outside the series matrix's rows.
void rrbar(std::span<const float> series, std::span<const int> spans, int number_of_series,
           int window_first_year, int& positive, float& rbar, float& sd, float& se,
           int window_length, int row_capacity, int span_capacity);

// Runs windows over the years of the span table's last row and fills segtab
// (`window_count` rows), columns 2 and 3 of yrtab and column 2 of the
// chronology; writes the window length and overlap and then the number of
// windows on standard output, and the year table (RBAR, EPS and Neff per
// year) to `out`, which the caller has open.
//
// An even window length is made odd (one more) with the overlap set to the
// old length, so that windows start every year; otherwise windows start
// every window_length - window_overlap years. Both come back as used.
//
// Each accepted window's RBAR stands in the yrtab row of its own mid-year;
// every other year takes the RBAR of the nearest of those rows (the earlier
// one when two are equally near), the years before the first and after the
// last accepted window's mid-year that window's RBAR. When no window is
// accepted, RBAR and Neff of every year are NaN and the adjusted chronology
// equals the chronology.
//
// Refused, with nothing written: a window length below 1, an overlap not
// smaller than the (odd) window length, a last year before the first year,
// a negative number of series, capacities or tables too small for the years
// or the series, an output that is not open.
void runbar(std::span<const float> series, std::span<float> chronology, std::span<const int> spans,
            int number_of_series, std::span<float> segtab, std::span<float> yrtab,
            int& window_count, int& window_length, int& window_overlap, int row_capacity,
            int span_capacity, platform::TextOut& out);

}  // namespace series
