#include "series/arpad.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/line_reader.h"
#include "tests/support/noise.h"
#include "tests/support/output_capture.h"

namespace series {
namespace {

// Order 1 on a geometric sequence: both Burg sums are multiples of the same
// sum of squares, so d(1) = 2 rho / (1 + rho^2) and the residual is the mean
// square times (1 - d(1)^2).
TEST(Memcof, OrderOneOnGeometricSequence) {
  for (const double rho : {0.5, -0.8, 0.95}) {
    SCOPED_TRACE(rho);
    std::vector<float> data(40);
    double sum_of_squares = 0.0;
    for (int j = 0; j < 40; ++j) {
      data[j] = static_cast<float>(3.0 * std::pow(rho, j));
      sum_of_squares += double(data[j]) * data[j];
    }
    const double mean_square = sum_of_squares / 40.0;
    std::vector<double> wk1(40), wk2(40), wkm(1);
    double d[1] = {0.0};
    double xms = 0.0;
    memcof(data, 1, xms, d, wk1, wk2, wkm);
    const double expected = 2.0 * rho / (1.0 + rho * rho);
    EXPECT_NEAR(d[0], expected, 1e-6);
    EXPECT_NEAR(xms, mean_square * (1.0 - expected * expected), 1e-6 * mean_square);
  }
}

using test_support::Noise;

TEST(Memcof, RecoversTheCoefficientsOfASimulatedSecondOrderProcess) {
  // x(t) = 0.6 x(t-1) - 0.3 x(t-2) + e(t), e of unit variance.
  Noise noise;
  std::vector<float> x(5000);
  double x1 = 0.0, x2 = 0.0;
  for (int t = -100; t < 5000; ++t) {  // the first 100 let the start die away
    const double v = 0.6 * x1 - 0.3 * x2 + noise.normal();
    x2 = x1;
    x1 = v;
    if (t >= 0) x[t] = static_cast<float>(v);
  }
  std::vector<double> wk1(5000), wk2(5000), wkm(3), d(3);
  double xms = 0.0;
  memcof(x, 3, xms, d, wk1, wk2, wkm);
  EXPECT_NEAR(d[0], 0.6, 0.05);
  EXPECT_NEAR(d[1], -0.3, 0.05);
  EXPECT_NEAR(d[2], 0.0, 0.05);
  EXPECT_NEAR(xms, 1.0, 0.1);  // what is left is the noise
}

// Burg's method as textbooks write it: forward and backward prediction
// errors over the whole series, each order's reflection coefficient from
// them, the coefficients by the Levinson step.
void textbook_burg(const std::vector<float>& x, int order, std::vector<double>& a, double& residual) {
  const int n = static_cast<int>(x.size());
  std::vector<double> f(x.begin(), x.end()), b(x.begin(), x.end());
  residual = 0.0;
  for (const float v : x) residual += double(v) * v;
  residual /= n;
  a.assign(order, 0.0);
  for (int m = 1; m <= order; ++m) {
    double num = 0.0, den = 0.0;
    for (int t = m; t < n; ++t) {
      num += f[t] * b[t - 1];
      den += f[t] * f[t] + b[t - 1] * b[t - 1];
    }
    const double k = 2.0 * num / den;
    const std::vector<double> previous = a;
    a[m - 1] = k;
    for (int i = 1; i < m; ++i) a[i - 1] = previous[i - 1] - k * previous[m - i - 1];
    for (int t = n - 1; t >= m; --t) {
      const double ft = f[t];
      f[t] = ft - k * b[t - 1];
      b[t] = b[t - 1] - k * ft;
    }
    residual *= 1.0 - k * k;
  }
}

TEST(Memcof, AgreesWithTheTextbookFormOfBurgsMethod) {
  Noise noise;
  std::vector<float> x(300);
  for (float& v : x) v = static_cast<float>(noise.normal() + 0.3 * noise.uniform());
  for (const int order : {1, 2, 5, 12}) {
    SCOPED_TRACE(order);
    std::vector<double> wk1(300), wk2(300), wkm(order), d(order), expected;
    double xms = 0.0, expected_residual = 0.0;
    memcof(x, order, xms, d, wk1, wk2, wkm);
    textbook_burg(x, order, expected, expected_residual);
    for (int k = 0; k < order; ++k) EXPECT_NEAR(d[k], expected[k], 1e-12) << k;
    EXPECT_NEAR(xms, expected_residual, 1e-12);
  }
}

// The order of the sums shows in the last bits: den adding w1(j)^2 and then
// w2(j)^2 to the running sum (adding their sum instead changes the residual
// to ...a4e0 and the first coefficient to ...c781). Worked out from the
// method's steps in double precision, independently of this code.
TEST(Memcof, BitForBit) {
  const std::vector<float> data = {0.3f, -1.2f, 0.8f, 2.1f, -0.4f, -1.7f, 0.9f, 1.3f, -0.2f, 0.6f, -0.9f, 0.1f};
  std::vector<double> wk1(12), wk2(12), wkm(3), d(3);
  double xms = 0.0;
  memcof(data, 3, xms, d, wk1, wk2, wkm);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(xms), 0x3fe407e59315a4e5u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(d[0]), 0xbfbff25e11c3c78cu);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(d[1]), 0xbfe4e46e4f2be6f1u);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(d[2]), 0x3fa05e7970f5f59bu);
}

TEST(Memcof, AnOrderAboveTheDataGivesNotANumber) {
  const std::vector<float> data = {1.0f, -2.0f, 0.5f};
  std::vector<double> wk1(3), wk2(3), wkm(4), d(4);
  double xms = 0.0;
  memcof(data, 4, xms, d, wk1, wk2, wkm);
  EXPECT_TRUE(std::isnan(d[3]));
  EXPECT_TRUE(std::isnan(xms));
}

// extend with d = (1, 1): each forecast is the sum of the two values before
// it, each backcast the sum of the two values after it.
TEST(Extend, LayoutAndDirection) {
  const double d[2] = {1.0, 1.0};
  struct Case {
    int direction;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {extend_both_ends, {4, 3, 1, 2, 3, 5, 8}},
      {extend_after_end, {0, 0, 1, 2, 3, 5, 8}},
      {extend_before_start, {4, 3, 1, 2, 3, 0, 0}},
      {2, {0, 0, 1, 2, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    std::vector<float> y = {99, 99, 1, 2, 3, 99, 99, 77};
    extend(y, 3, 2, d, 2, c.direction);
    EXPECT_EQ(std::vector<float>(y.begin(), y.begin() + 7), c.expected);
    EXPECT_EQ(y[7], 77.0f);  // beyond the padded series
  }
}

TEST(Extend, NoEndValuesChangesNothing) {
  std::vector<float> y = {1, 2, 3};
  const double d[1] = {0.5};
  extend(y, 3, 0, d, 1, extend_both_ends);
  EXPECT_EQ(y, (std::vector<float>{1, 2, 3}));
}

TEST(Extend, SumsInDoubleAndRoundsOnce) {
  // The 2^-30 of the first coefficient is lost in single precision and kept
  // in double: the forecast (1 + 2^-30) * 1 - 1 * 1 must come back 2^-30.
  const double tiny = std::ldexp(1.0, -30);
  const double d[2] = {1.0 + tiny, -1.0};
  std::vector<float> y = {0, 1, 1, 0};
  extend(y, 2, 1, d, 2, extend_after_end);
  EXPECT_EQ(y[3], static_cast<float>(tiny));
}

TEST(Extend, RefusesWhatReachesOutsideTheArray) {
  const double d[3] = {1, 1, 1};
  std::vector<float> y = {9, 1, 2, 9};
  EXPECT_THROW(extend(y, 2, 2, d, 2, 0), InvalidCall);  // needs 6 places
  EXPECT_THROW(extend(y, 2, 1, d, 4, 0), InvalidCall);  // order above n + b
  EXPECT_THROW(extend(y, 2, 1, std::span(d).first(1), 2, 0), InvalidCall);  // one coefficient
  EXPECT_EQ(y, (std::vector<float>{9, 1, 2, 9}));
}

// A sampled sinusoid obeys x(t) = 2 cos(w) x(t-1) - x(t-2) exactly, so a
// fitted order 2 continues it: the padded ends lie on the same curve.
TEST(Arpad, PadsBothEndsAlongTheSeriesAndRestoresTheMean) {
  const int n = 200;
  const double w = 6.283185307179586 / 20.0;
  const auto curve = [&](int t) { return 10.0 + 3.0 * std::sin(w * t + 0.4); };
  std::vector<float> x(n);
  for (int t = 0; t < n; ++t) x[t] = static_cast<float>(curve(t));
  std::vector<float> padded(n + 4 + 3, 55.0f);
  int length = 0;
  arpad(x, padded, length, 3);
  EXPECT_EQ(length, n + 4);
  for (int t = 0; t < n; ++t) EXPECT_NEAR(padded[t + 2], x[t], 1e-5) << t;
  for (const int t : {-2, -1, n, n + 1}) EXPECT_NEAR(padded[t + 2], curve(t), 0.01) << t;
  for (int i = n + 4; i < n + 7; ++i) EXPECT_EQ(padded[i], 0.0f);  // cleared, never written
}

// Order 0 fits nothing: memcof pauses, and the series comes back as it was
// (centred and uncentred again) with no end values.
TEST(Arpad, NoEndValuesPausesAndGivesTheSeriesBack) {
  platform::LineReader::standard_input().open_text("\n");
  const std::vector<float> x = {1.5f, 2.25f, 4.0f};
  std::vector<float> padded(5, 9.0f);
  int length = 0;
  EXPECT_EQ(test_support::capture_output([&] { arpad(x, padded, length, 1); }).out, " never get here\n");
  EXPECT_EQ(length, 3);
  EXPECT_EQ(padded, (std::vector<float>{1.5f, 2.25f, 4.0f, 0.0f, 0.0f}));
}

TEST(Arpad, RefusesWhatItsStorageCannotHoldAndWritesNothing) {
  std::vector<float> x(10, 1.0f), big(5001, 1.0f);
  std::vector<float> padded(6000, 7.0f);
  int length = -5;
  struct Case {
    std::span<const float> x;
    std::size_t room;
    int end_count_plus_one;
  };
  const Case cases[] = {
      {big, 6000, 2},    // more than 5000 values
      {x, 6000, 502},    // order 501
      {x, 6000, 0},      // order -1
      {x, 13, 3},        // 10 + 2 * 2 places needed
  };
  for (const Case& c : cases) {
    EXPECT_THROW(arpad(c.x, std::span(padded).first(c.room), length, c.end_count_plus_one), InvalidCall);
  }
  EXPECT_EQ(length, -5);
  for (const float v : padded) ASSERT_EQ(v, 7.0f);
}

TEST(Arpad, TakesItsLimits) {
  std::vector<float> x(5000);
  for (int t = 0; t < 5000; ++t) x[t] = static_cast<float>(std::sin(0.1 * t) + 0.01 * (t % 7));
  std::vector<float> padded(6000);
  int length = 0;
  arpad(x, padded, length, 501);
  EXPECT_EQ(length, 6000);
  EXPECT_TRUE(std::isfinite(padded[0]) && std::isfinite(padded[5999]));
}

}  // namespace
}  // namespace series
