#include "series/spline.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/output_capture.h"

namespace {

using series::spline;
constexpr int kLimit = series::region_spline_limit;

std::vector<float> smooth(const std::vector<float>& y, int period, float* p_out = nullptr) {
  std::vector<float> s(y.size(), 0.0f);
  float p = 0.0f;
  spline<kLimit>(static_cast<int>(y.size()), y, s, p, period);
  if (p_out) *p_out = p;
  return s;
}

// A reproducible series: an integer generator scaled by a power of two, so
// every value is exact and independent of any library function.
std::vector<float> noise(int n, std::uint32_t seed, float scale = 1.0f) {
  std::vector<float> y(n);
  std::uint32_t state = seed;
  for (float& v : y) {
    state = state * 1664525u + 1013904223u;
    v = scale * (static_cast<float>(state >> 8) / 16777216.0f - 0.5f);
  }
  return y;
}

// The smoothing problem solved the slow way: the full m x m matrix
// Q'Q + (lambda/3) T, with exact thirds, by Gaussian elimination with
// partial pivoting; then s = y - Q u.
std::vector<double> dense_reference(const std::vector<float>& yf, int period) {
  const int n = static_cast<int>(yf.size());
  const int m = n - 2;
  const double c = std::cos(2.0 * std::numbers::pi / period);
  const double lambda = 6.0 * (1.0 - c) * (1.0 - c) / (2.0 + c);
  std::vector<double> y(yf.begin(), yf.end());
  // Q is n x m: column j holds 1, -2, 1 in rows j, j+1, j+2.
  auto q = [](int row, int col) {
    const int d = row - col;
    return d == 0 || d == 2 ? 1.0 : d == 1 ? -2.0 : 0.0;
  };
  std::vector<std::vector<double>> mat(m, std::vector<double>(m + 1, 0.0));
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) {
      double sum = 0.0;
      for (int k = 0; k < n; ++k) sum += q(k, i) * q(k, j);
      const double t = i == j ? 4.0 : std::abs(i - j) == 1 ? 1.0 : 0.0;
      mat[i][j] = sum + lambda / 3.0 * t;
    }
    double rhs = 0.0;
    for (int k = 0; k < n; ++k) rhs += q(k, i) * y[k];
    mat[i][m] = rhs;
  }
  for (int col = 0; col < m; ++col) {
    int best = col;
    for (int r = col + 1; r < m; ++r)
      if (std::abs(mat[r][col]) > std::abs(mat[best][col])) best = r;
    std::swap(mat[col], mat[best]);
    for (int r = col + 1; r < m; ++r) {
      const double f = mat[r][col] / mat[col][col];
      for (int k = col; k <= m; ++k) mat[r][k] -= f * mat[col][k];
    }
  }
  std::vector<double> u(m);
  for (int i = m - 1; i >= 0; --i) {
    double v = mat[i][m];
    for (int k = i + 1; k < m; ++k) v -= mat[i][k] * u[k];
    u[i] = v / mat[i][i];
  }
  std::vector<double> s(n);
  for (int k = 0; k < n; ++k) {
    double qu = 0.0;
    for (int j = 0; j < m; ++j) qu += q(k, j) * u[j];
    s[k] = y[k] - qu;
  }
  return s;
}

TEST(Spline, AgreesWithDenseSolveOfTheSmoothingProblem) {
  struct Case {
    int n;
    std::uint32_t seed;
    int period;
  };
  for (const Case& c : {Case{4, 1, 10}, Case{5, 2, 5}, Case{6, 3, 2}, Case{40, 4, 10},
                        Case{97, 5, 30}, Case{150, 6, 5}, Case{200, 7, 100}, Case{60, 8, 1}}) {
    std::vector<float> y = noise(c.n, c.seed, 10.0f);
    for (int i = 0; i < c.n; ++i) y[i] += 0.05f * static_cast<float>(i);  // a trend
    const std::vector<float> s = smooth(y, c.period);
    const std::vector<double> ref = dense_reference(y, c.period);
    double scale = 0.0;
    for (double v : ref) scale = std::max(scale, std::abs(v));
    for (int i = 0; i < c.n; ++i) {
      EXPECT_NEAR(s[i], ref[i], 2e-6 * scale)
          << "n=" << c.n << " period=" << c.period << " i=" << i;
    }
  }
}

// Amplitude of the sinusoid of `period` in s[from, from + length), length
// a whole number of periods.
double amplitude(const std::vector<float>& s, int period, int from, int length) {
  double a = 0.0, b = 0.0;
  for (int i = from; i < from + length; ++i) {
    const double w = 2.0 * std::numbers::pi * i / period;
    a += s[i] * std::sin(w);
    b += s[i] * std::cos(w);
  }
  return 2.0 * std::hypot(a, b) / length;
}

TEST(Spline, HalvesASinusoidAtTheSplinePeriodAndKeepsLongerOnes) {
  for (int period : {10, 24, 50}) {
    const int n = 4000;
    std::vector<float> at_period(n), four_times(n);
    for (int i = 0; i < n; ++i) {
      at_period[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / period));
      four_times[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / (4 * period)));
    }
    const int from = 1000, length = 2000 / (4 * period) * (4 * period);
    EXPECT_NEAR(amplitude(smooth(at_period, period), period, from, length), 0.5, 0.005)
        << "period " << period;
    EXPECT_GT(amplitude(smooth(four_times, period), 4 * period, from, length), 0.99)
        << "period " << period;
  }
}

TEST(Spline, FewerThanFourValuesMarkOnlyTheFirstOutput) {
  for (int n : {3, 2, 1, 0, -5}) {
    std::vector<float> y = {1.0f, 5.0f, 2.0f};
    std::vector<float> s = {7.0f, 8.0f, 9.0f};
    float p = 42.0f;
    spline<kLimit>(n, y, s, p, 10);
    EXPECT_EQ(s, (std::vector<float>{-9998.0f, 8.0f, 9.0f})) << "n=" << n;
    EXPECT_EQ(p, 42.0f);
  }
}

TEST(Spline, SeriesWithoutCurvatureComeBackUnchanged) {
  const std::vector<std::vector<float>> cases = {
      std::vector<float>(4, 7.25f), std::vector<float>(300, -3.5f),
      {1.5f, 3.0f, 4.5f, 6.0f, 7.5f, 9.0f, 10.5f},
      {-2.0f, -1.75f, -1.5f, -1.25f, -1.0f, -0.75f, -0.5f, -0.25f, 0.0f}};
  for (const auto& y : cases) {
    for (int period : {1, 2, 7, 1000}) EXPECT_EQ(smooth(y, period), y) << "period " << period;
  }
}

TEST(Spline, PeriodOneGivesTheLeastSquaresLine) {
  for (int period : {1, -1}) {
    const std::vector<float> y = noise(50, 11, 4.0f);
    float p = -1.0f;
    const std::vector<float> s = smooth(y, period, &p);
    EXPECT_EQ(p, 0.0f);
    // The straight line fitted the ordinary way.
    const int n = static_cast<int>(y.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
      sx += i;
      sy += y[i];
      sxx += double(i) * i;
      sxy += i * double(y[i]);
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double intercept = (sy - slope * sx) / n;
    for (int i = 0; i < n; ++i) EXPECT_NEAR(s[i], intercept + slope * i, 1e-5) << i;
  }
}

TEST(Spline, SmoothingParameterAndSignOfThePeriod) {
  const std::vector<float> y = noise(30, 12);
  float p2 = 0.0f;
  smooth(y, 2, &p2);
  EXPECT_EQ(p2, 24.0f);
  float p_pos = 0.0f, p_neg = 0.0f;
  const std::vector<float> pos = smooth(y, 17, &p_pos);
  const std::vector<float> neg = smooth(y, -17, &p_neg);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(p_pos), std::bit_cast<std::uint32_t>(p_neg));
  for (std::size_t i = 0; i < y.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(pos[i]), std::bit_cast<std::uint32_t>(neg[i]));
}

TEST(Spline, PeriodZeroGivesNotANumberEverywhere) {
  for (const std::vector<float>& y : {noise(20, 13), std::vector<float>(6, 2.0f)}) {
    float p = 0.0f;
    const std::vector<float> s = smooth(y, 0, &p);
    EXPECT_TRUE(std::isnan(p));
    for (float v : s) EXPECT_TRUE(std::isnan(v));
  }
}

TEST(Spline, LimitIsTheProgramsOwn) {
  // n = mxy is smoothed, and the same series gives the same curve whatever
  // the limit of the copy that smooths it.
  const std::vector<float> y = noise(kLimit, 14, 3.0f);
  std::vector<float> region(kLimit), welmoth(kLimit, 0.0f);
  float p = 0.0f;
  spline<kLimit>(kLimit, y, region, p, 40);
  spline<series::welmoth_spline_limit>(kLimit, y, welmoth, p, 40);
  EXPECT_EQ(region, welmoth);
  for (float v : region) ASSERT_TRUE(std::isfinite(v));

  // The factorisation completes at the longest count for any period,
  // including period 1, whose pivots are the smallest.
  const std::vector<float> long_y = noise(series::welmoth_spline_limit, 15);
  std::vector<float> long_s(long_y.size());
  for (int period : {1, 2, 3, 40, 100000}) {
    spline<series::welmoth_spline_limit>(series::welmoth_spline_limit, long_y, long_s, p, period);
    for (float v : long_s) ASSERT_TRUE(std::isfinite(v)) << "period " << period;
  }
}

template <int mxy>
void expect_too_long_stop() {
  const std::vector<float> y = noise(mxy + 1, 18);
  std::vector<float> s(y.size());
  bool returned = false;
  const test_support::RunResult r = test_support::run_as_program([&] {
    float p = 0.0f;
    spline<mxy>(mxy + 1, y, s, p, 10);
    returned = true;
  });
  EXPECT_FALSE(returned) << "mxy " << mxy;
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "\n"
            " *** series too long for spline subroutine ***\n"
            "  *** enlarge mxy parameter in subroutine ***\n"
            "\n");
  EXPECT_EQ(r.err, "");
}

TEST(Spline, MoreValuesThanTheLimitStopTheProgram) {
  expect_too_long_stop<series::region_spline_limit>();
  expect_too_long_stop<series::welmoth_spline_limit>();
}

// A series or working storage shorter than the count is refused before
// anything is written. A program that lets the refusal through ends with the
// error report that names it.
TEST(Spline, RefusesStorageShorterThanTheCount) {
  const std::vector<float> y = noise(10, 19);
  std::vector<float> s(10, 7.0f);
  std::vector<series::SplineBandRow> band(8);
  std::vector<double> rhs(8);
  float p = 5.0f;
  struct Case {
    const char* what;
    std::size_t y, s, band, rhs;
  };
  const Case cases[] = {
      {"series", 9, 10, 8, 8},
      {"smooth curve", 10, 9, 8, 8},
      {"band rows", 10, 10, 7, 8},
      {"right-hand side", 10, 10, 8, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      series::spline_with_storage(10, std::span(y).first(c.y), std::span(s).first(c.s), p, 5, kLimit,
                                  std::span(band).first(c.band), std::span(rhs).first(c.rhs));
      ADD_FAILURE() << "not refused";
    } catch (const series::InvalidCall& e) {
      EXPECT_STREQ(e.what(), "spline: series or working storage shorter than the count");
    }
    EXPECT_EQ(p, 5.0f);
    EXPECT_EQ(s, std::vector<float>(10, 7.0f));
  }

  const test_support::RunResult r = test_support::run_as_program([&] {
    series::spline_with_storage(10, y, s, p, 5, kLimit, std::span(band).first(7), rhs);
  });
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "? Run-time error\n"
            "? spline: series or working storage shorter than the count\n"
            "? Internal statement, unit *\n");
}

TEST(Spline, EarlierCallsLeaveNoTrace) {
  const std::vector<float> y = noise(25, 16);
  const std::vector<float> first = smooth(y, 9);
  smooth(noise(400, 17, 100.0f), 3);
  EXPECT_EQ(smooth(y, 9), first);
}

// Exact results, kept so that any change in the order of operations shows.
// REGRESSION LOCK: these bit patterns were captured from this code's own
// output once the dense solve and the frequency response agreed with it;
// they were not worked out independently. They say "the last bits have not
// changed", not "the last bits are right": a change that moves them needs
// its new patterns checked against the stated order of operations before
// they replace these.
TEST(Spline, ExactBitPatterns) {
  struct Case {
    std::vector<float> y;
    int period;
    std::vector<std::uint32_t> bits;
  };
  const std::vector<Case> cases = {
      {{12.1f, 11.7f, 13.4f, 12.9f, 14.2f, 13.1f, 12.5f, 11.8f, 13.9f, 14.6f, 13.3f, 12.2f},
       5,
       {0x413e56f7, 0x414441d0, 0x414e84ce, 0x4155beee, 0x4158d02e, 0x4151ffbd, 0x41498f80,
        0x414abed5, 0x41584994, 0x415fbbd5, 0x41570e68, 0x4146249e}},
      {{0.5f, -1.25f, 3.0f, 2.0f}, 10, {0xbe6fd77c, 0x3f19bbe8, 0x3fc034e6, 0x4018740b}},
      {{-0.431f, 0.127f, 0.982f, -1.305f, 0.44f, 0.73f, -0.06f},
       2,
       {0xbee433c1, 0x3e812242, 0x3f2784fc, 0xbf6bbc50, 0x3e821245, 0x3f38dc8b, 0xbd07fb5e}},
      {{3.0f, 0.0f, 0.0f, 0.0f, -99.999f},
       100,
       {0x41ae6516, 0x3f999f4c, 0xc19b31c7, 0xc21fff53, 0xc2726648}},
      {noise(36, 21, 5.0f),
       30,
       {0xbf93d680, 0xbf84371c, 0xbf694aa4, 0xbf4a9844, 0xbf2cdff4, 0xbf108a08, 0xbeebe8ae,
        0xbebb2e1c, 0xbe8f8d64, 0xbe50d600, 0xbe0ab80c, 0xbd94d500, 0xbc69fa00, 0x3d1ad0e0,
        0x3da25eb0, 0x3ddd67d8, 0x3dfe8480, 0x3e028a94, 0x3df558d0, 0x3dd6ae10, 0x3db1ace0,
        0x3d8a71c8, 0x3d3aed7c, 0x3c8e1640, 0xbcaae1fc, 0xbd917e60, 0xbe0a20c4, 0xbe5ab9d0,
        0xbe9d4d00, 0xbed3f238, 0xbf082bf9, 0xbf292aac, 0xbf4c9223, 0xbf71ea9d, 0xbf8c369d,
        0xbf9fc2ff}},
  };
  for (const Case& c : cases) {
    const std::vector<float> s = smooth(c.y, c.period);
    ASSERT_EQ(s.size(), c.bits.size());
    for (std::size_t i = 0; i < s.size(); ++i)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s[i]), c.bits[i]) << "period " << c.period << " i=" << i;
  }
}

}  // namespace
