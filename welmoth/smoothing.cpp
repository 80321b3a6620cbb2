/*
 * smooth_series trims the rows whose single-precision value equals the flag from both ends, copies
 * the kept rows into values and mean_line, and takes the mean of the present ones with
 * series::mnsd. It then standardises or fills them by the normalise answer and passes them to the
 * spline. spread_over_span uses the SmoothedSeries that smooth_series returned, together with the
 * same values and smooth buffers, to place the kept rows at offset leading within the whole span.
 */
#include "welmoth/smoothing.h"

#include <algorithm>
#include <limits>

#include "series/spline.h"
#include "series/stats.h"
#include "welmoth/series_table.h"

namespace welmoth {

SmoothedSeries smooth_series(std::span<const double> rows, float flag, char normalise,
                             int period, std::span<float> values, std::span<float> smooth,
                             std::span<float> mean_line) {
  // The flag is compared in single precision here, so a flag with no exact
  // single-precision form, which the reader cannot find, is found now.
  const auto flagged = [flag](float v) { return v == flag; };
  const int m = static_cast<int>(rows.size());
  SmoothedSeries s;
  while (s.leading < m && flagged(static_cast<float>(rows[s.leading]))) ++s.leading;
  // The trailing scan has no lower bound, so it runs only when some row is present; with every row
  // flagged, leading is m, trailing stays 0 and n is 0.
  if (s.leading < m) {
    while (flagged(static_cast<float>(rows[m - 1 - s.trailing]))) ++s.trailing;
  }
  s.n = m - s.leading - s.trailing;
  const int n = s.n;

  // Holds only the unflagged kept values, so flags inside the series stay out of the mean and sd;
  // it is refilled from index 0 on each call.
  static float present[row_capacity];
  int present_count = 0;
  for (int k = 0; k < n; ++k) {
    values[k] = static_cast<float>(rows[s.leading + k]);
    mean_line[k] = values[k];
    if (!flagged(values[k])) present[present_count++] = values[k];
  }
  float sd = 0.0f;
  // With the present values 1, 3 and 5, the mean is 3 and sd is 2.
  series::mnsd(std::span<const float>(present, present_count), s.mean, sd);

  for (int k = 0; k < n; ++k) {
    const bool missing = flagged(values[k]);
    if (normalise == 'y') {
      // With mean 3 and sd 2, the value 1 becomes (1 - 3) / 2 = -1, and a flagged value becomes 0,
      // the standardised mean.
      values[k] = missing ? 0.0f : (values[k] - s.mean) / sd;
      mean_line[k] = 0.0f;
    } else if (normalise == 'n') {
      if (missing) values[k] = s.mean;
      mean_line[k] = s.mean;
    }
  }
  // Once standardised, the series lies around 0, so spread_over_span pads the span with 0 rather
  // than the raw mean.
  if (normalise == 'y') s.mean = 0.0f;

  // The spline sets only the first value of fewer than 4; the others must
  // not show what an earlier series left.
  if (n < 4) std::fill_n(smooth.begin(), std::min<int>(3, smooth.size()),
                         std::numeric_limits<float>::quiet_NaN());
  float smoothing_parameter = 0.0f;
  series::spline<series::welmoth_spline_limit>(n, values, smooth, smoothing_parameter, period);
  return s;
}

void spread_over_span(const SmoothedSeries& s, std::span<const float> values,
                      std::span<const float> smooth, std::span<float> span_values,
                      std::span<float> span_smooth, std::span<float> mean_line) {
  std::fill(span_values.begin(), span_values.end(), s.mean);
  std::fill(span_smooth.begin(), span_smooth.end(), s.mean);
  std::fill(mean_line.begin(), mean_line.end(), s.mean);
  // The kept rows sit after the leading flagged rows: with leading 2 and n 4 in a 7-row span,
  // positions 2 to 5 hold values and positions 0, 1 and 6 hold the mean.
  std::copy_n(values.begin(), s.n, span_values.begin() + s.leading);
  std::copy_n(smooth.begin(), s.n, span_smooth.begin() + s.leading);
}

}  // namespace welmoth
