/*
 * These tests call smooth_series with a period of 10 through a helper that fills every output
 * buffer with a stale value first and keeps only the first n entries of each. The shared rows have
 * two flagged rows before the series, one inside it and one after it. They check the trimming
 * counts, each normalise answer, the all-flagged case, short series and NaN input. They also check
 * spread_over_span, which places the results back in a 7-row span.
 */
#include "welmoth/smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace welmoth {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

struct Result {
  SmoothedSeries s;
  std::vector<float> values, smooth, mean_line;
};

// The old value fills the buffers beforehand, so any entry the call never writes shows as that
// value instead of passing by chance.
Result smooth(const std::vector<double>& rows, float flag, char normalise, float old = 7.0f) {
  std::vector<float> values(2500, old), smooth(2500, old), mean_line(2500, old);
  const SmoothedSeries s = smooth_series(rows, flag, normalise, 10, values, smooth, mean_line);
  const auto kept = [&](const std::vector<float>& v) {
    return std::vector<float>(v.begin(), v.begin() + s.n);
  };
  return {s, kept(values), kept(smooth), kept(mean_line)};
}

// Flags at both ends and one inside; -99.9 has no exact single-precision
// form, so it is found only by comparing in single precision.
const std::vector<double> rows{-99.9, -99.9, 1, -99.9, 3, 5, -99.9};

TEST(SmoothSeries, TrimsFlaggedEndsThenStandardisesOrFillsByTheAnswer) {
  const struct {
    char normalise;
    std::vector<float> values, mean_line;
    float mean;
  } cases[] = {
      // Mean 3, sd 2 (n - 1 in the denominator).
      {'y', {-1, 0, 0, 1}, {0, 0, 0, 0}, 0.0f},
      {'n', {1, 3, 3, 5}, {3, 3, 3, 3}, 3.0f},
      // Neither: the flag stays, the mean line repeats the series.
      {' ', {1, -99.9f, 3, 5}, {1, -99.9f, 3, 5}, 3.0f},
  };
  for (const auto& c : cases) {
    // The rows hold -99.9 in double precision; only after rounding to single precision do they
    // equal the flag -99.9f and count as flagged.
    const Result r = smooth(rows, -99.9f, c.normalise);
    EXPECT_EQ(r.s.leading, 2) << c.normalise;
    EXPECT_EQ(r.s.trailing, 1) << c.normalise;
    EXPECT_EQ(r.s.n, 4) << c.normalise;
    EXPECT_EQ(r.values, c.values) << c.normalise;
    EXPECT_EQ(r.mean_line, c.mean_line) << c.normalise;
    EXPECT_EQ(r.s.mean, c.mean) << c.normalise;
  }
}

TEST(SmoothSeries, AllFlaggedKeepsNoRows) {
  // With every row flagged, leading is 3 and no rows are kept.
  const Result r = smooth({-999, -999, -999}, -999.0f, 'n');
  EXPECT_EQ(r.s.n, 0);
}

TEST(SmoothSeries, FewerThanFourValuesShowTheMarkerThenNotANumber) {
  for (int n = 1; n <= 3; ++n) {
    // The stale value 123 makes sure that the NaN entries after the marker come from smooth_series
    // itself and not from the prefilled buffer.
    const Result r = smooth(std::vector<double>(n, 2.0), -999.0f, 'n', 123.0f);
    ASSERT_EQ(r.s.n, n);
    EXPECT_EQ(r.smooth[0], -9998.0f);
    for (int k = 1; k < n; ++k) EXPECT_TRUE(std::isnan(r.smooth[k])) << n << " " << k;
  }
}

TEST(SmoothSeries, NotANumberCountsAsPresent) {
  // NaN never equals the flag, so it counts as present, and the mean taken over the present values
  // becomes NaN.
  const Result r = smooth({1, std::nan(""), 3, 4}, -999.0f, 'n');
  EXPECT_EQ(r.s.n, 4);
  EXPECT_TRUE(std::isnan(r.s.mean));
}

TEST(SpreadOverSpan, YearsAroundTheTrimmedSeriesLieAtTheMean) {
  // Standardised series lie around 0, their mean once standardised.
  const struct {
    char normalise;
    std::vector<float> values;
    float mean;
  } cases[] = {
      {'n', {3, 3, 1, 3, 3, 5, 3}, 3.0f},
      {'y', {0, 0, -1, 0, 0, 1, 0}, 0.0f},
  };
  for (const auto& c : cases) {
    const Result r = smooth(rows, -99.9f, c.normalise);
    std::vector<float> values(7, nan), smooth_line(7, nan), mean_line(7, nan);
    spread_over_span(r.s, r.values, r.smooth, values, smooth_line, mean_line);
    EXPECT_EQ(values, c.values) << c.normalise;
    // The smoothed line sits at positions 2 to 5, after the two leading flagged rows and before
    // the one trailing row.
    EXPECT_EQ(std::vector<float>(smooth_line.begin() + 2, smooth_line.end() - 1), r.smooth)
        << c.normalise;
    for (int k : {0, 1, 6}) EXPECT_EQ(smooth_line[k], c.mean) << c.normalise << k;
    EXPECT_EQ(mean_line, std::vector<float>(7, c.mean)) << c.normalise;
  }
}

}  // namespace
}  // namespace welmoth
