// One series of the table made ready for the spline results file and the
// plot: flagged ends trimmed, standardised or filled by the normalise
// answer, smoothed with the spline.
#pragma once

#include <span>

namespace welmoth {

struct SmoothedSeries {
  int leading = 0;    // flagged rows left out before the series
  int trailing = 0;   // and after it
  int n = 0;          // rows kept
  float mean = 0.0f;  // of the present values; 0 once standardised
};

// `rows` holds the series as the reader leaves it, from its first year on.
// A row is flagged when, rounded to single precision, it equals the flag.
// The kept rows go into `values` (and `mean_line`), then by the normalise
// answer:
//   'y'  present values become z-scores, flagged ones 0, the mean line 0;
//   'n'  flagged values become the mean of the present ones, the mean line
//        the mean;
//   else nothing changes (the mean line repeats the series).
// `smooth` receives the spline of `values` at `period`; with fewer than 4
// values only its first value is set (the spline's marker), the rest are not
// numbers. A series whose rows are all flagged keeps no rows.
SmoothedSeries smooth_series(std::span<const double> rows, float flag, char normalise,
                             int period, std::span<float> values, std::span<float> smooth,
                             std::span<float> mean_line);

// The two lines of a plot over the series' whole span (the rows given to
// smooth_series): the kept rows in their places, every year around them at
// the mean; the mean line at the mean throughout.
void spread_over_span(const SmoothedSeries& s, std::span<const float> values,
                      std::span<const float> smooth, std::span<float> span_values,
                      std::span<float> span_smooth, std::span<float> mean_line);

}  // namespace welmoth
