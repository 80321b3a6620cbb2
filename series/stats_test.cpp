#include "series/stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

using series::mfs;
using series::mnsd;
using series::pearsn;
using series::qcksrt;

TEST(Mnsd, MeanAndSampleStandardDeviation) {
  const std::vector<float> x = {1.0f, 2.0f, 3.0f, 4.0f};
  float mean = 0.0f, sd = 0.0f;
  mnsd(x, mean, sd);
  EXPECT_EQ(mean, 2.5f);
  EXPECT_EQ(sd, std::sqrt(5.0f / 3.0f));
}

TEST(Mnsd, SumsInSinglePrecisionInIndexOrder) {
  // 1e8 + 1 rounds back to 1e8 in single precision, so the first 1 is lost.
  const std::vector<float> x = {1e8f, 1.0f, -1e8f, 1.0f};
  float mean = 0.0f, sd = 0.0f;
  mnsd(x, mean, sd);
  EXPECT_EQ(mean, 0.25f);
}

TEST(Mnsd, TooFewValues) {
  float mean = 0.0f, sd = 0.0f;
  const std::vector<float> one = {3.5f};
  mnsd(one, mean, sd);
  EXPECT_EQ(mean, 3.5f);
  EXPECT_TRUE(std::isnan(sd));

  mnsd(std::span<const float>{}, mean, sd);
  EXPECT_TRUE(std::isnan(mean));
  EXPECT_EQ(sd, 0.0f);
  EXPECT_TRUE(std::signbit(sd));
}

struct MfsCase {
  std::vector<float> x;
  float median, lower, upper;
};

TEST(Mfs, MedianFourthsAndRange) {
  const std::vector<MfsCase> cases = {
      {{4.0f, 1.0f, 3.0f, 2.0f}, 2.5f, 1.5f, 3.5f},
      {{5.0f, 3.0f, 1.0f, 2.0f, 4.0f}, 3.0f, 2.0f, 4.0f},
      {{6.0f, 1.0f, 5.0f, 2.0f, 4.0f, 3.0f}, 3.5f, 2.0f, 5.0f},
      {{9.0f, 7.0f, 1.0f, 3.0f, 5.0f, 8.0f, 2.0f}, 5.0f, 2.5f, 7.5f},
      {{-1.5f}, -1.5f, -1.5f, -1.5f},
  };
  for (MfsCase c : cases) {
    std::vector<float> sorted = c.x;
    std::sort(sorted.begin(), sorted.end());
    float median, upper, lower, spread, smallest, largest;
    mfs(c.x, median, upper, lower, spread, smallest, largest);
    EXPECT_EQ(c.x, sorted) << "the series is left sorted";
    EXPECT_EQ(median, c.median);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(spread, c.upper - c.lower);
    EXPECT_EQ(smallest, sorted.front());
    EXPECT_EQ(largest, sorted.back());
  }
}

// The fourths are the hinges at depth (h + 1)/2 from either end, h the
// depth of the median: checked against that definition for many lengths.
TEST(Mfs, FourthsAreTheHingesForEveryLength) {
  for (int n = 1; n <= 60; ++n) {
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i) x[i] = static_cast<float>((i * 37) % 61 * 4);  // distinct, shuffled
    float median, upper, lower, spread, smallest, largest;
    mfs(x, median, upper, lower, spread, smallest, largest);
    // Depths counted from 1; a depth ending in one half averages two values.
    const auto at_depth = [&](double depth, bool from_top) {
      const int a = static_cast<int>(std::floor(depth)), b = static_cast<int>(std::ceil(depth));
      const auto value = [&](int d) { return from_top ? x[n - d] : x[d - 1]; };
      return (value(a) + value(b)) * 0.5f;
    };
    const double median_depth = (n + 1) / 2.0;
    const double hinge_depth = (std::floor(median_depth) + 1) / 2.0;
    EXPECT_EQ(median, at_depth(median_depth, false)) << n;
    EXPECT_EQ(lower, at_depth(hinge_depth, false)) << n;
    EXPECT_EQ(upper, at_depth(hinge_depth, true)) << n;
    EXPECT_EQ(spread, upper - lower) << n;
  }
}

TEST(Mfs, EmptySeriesGivesNotANumber) {
  float out[6] = {1, 2, 3, 4, 5, 6};
  mfs(std::span<float>{}, out[0], out[1], out[2], out[3], out[4], out[5]);
  for (float v : out) EXPECT_TRUE(std::isnan(v));
}

bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](float x, float y) {
           return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
         });
}

TEST(Qcksrt, SortsAscending) {
  std::vector<std::vector<float>> cases = {
      {},
      {2.0f},
      {3.0f, 1.0f, 2.0f, 7.0f, -4.0f, 0.5f, 6.0f},        // 7: insertion only
      {3.0f, 1.0f, 2.0f, 7.0f, -4.0f, 0.5f, 6.0f, 5.0f},  // 8: one partition
      std::vector<float>(1000, 4.0f),
  };
  std::vector<float> ascending(5000), descending(5000), organ(3001), random(20000);
  std::iota(ascending.begin(), ascending.end(), -100.0f);
  std::iota(descending.rbegin(), descending.rend(), 0.0f);
  for (int i = 0; i < 3001; ++i) organ[i] = static_cast<float>(std::min(i, 3000 - i));
  std::uint32_t state = 7;
  for (float& v : random) {
    state = state * 1664525u + 1013904223u;
    v = static_cast<float>(state >> 20);  // many repeats
  }
  for (auto* v : {&ascending, &descending, &organ, &random}) cases.push_back(*v);
  for (std::vector<float> x : cases) {
    std::vector<float> expected = x;
    std::sort(expected.begin(), expected.end());
    qcksrt(x);
    EXPECT_EQ(x, expected) << "n=" << x.size();
  }
}

// Equal values that can be told apart: -0 and +0 compare equal, so where
// the one -0 ends up shows the path of the sort.
TEST(Qcksrt, PivotSequenceStartsAgainAtEveryCall) {
  const float z = 0.0f, m = -0.0f;
  // Seven values: straight insertion moves no equal value.
  std::vector<float> seven = {z, m, z, z, z, z, z};
  qcksrt(seven);
  EXPECT_TRUE(same_bits(seven, {z, m, z, z, z, z, z}));
  // Eight values: the first pivot is drawn from position 2 (the -0); the
  // partition meets in the middle and puts it at position 5.
  for (int call = 0; call < 2; ++call) {
    std::vector<float> eight = {z, m, z, z, z, z, z, z};
    qcksrt(eight);
    EXPECT_TRUE(same_bits(eight, {z, z, z, z, m, z, z, z})) << "call " << call;
  }
}

// Over several partitions: a list of +0 with one -0 at `from` (1-based).
// Where the -0 ends up follows the pivots g = 1663, 6056, 3729, 982, ...
// and the order in which segments are pushed and popped; the positions
// were worked out from the sort's steps, independently of this code.
TEST(Qcksrt, PathOfTheSortOverSeveralPartitions) {
  struct Case {
    int n, from, to;
  };
  const Case cases[] = {{12, 2, 12}, {20, 1, 15}, {20, 6, 17}, {20, 10, 14}, {20, 17, 8},
                        {20, 20, 7}, {30, 1, 22}, {30, 18, 3}};
  for (const Case& c : cases) {
    std::vector<float> x(c.n, 0.0f);
    x[c.from - 1] = -0.0f;
    qcksrt(x);
    const auto minus = std::find_if(x.begin(), x.end(), [](float v) { return std::signbit(v); });
    EXPECT_EQ(minus - x.begin() + 1, c.to) << "n=" << c.n << " from " << c.from;
  }
}

TEST(Qcksrt, NotANumberStaysInsideTheSeries) {
  // NaN has no defined place, but the scans must stay within the series and
  // every value must come out again.
  const float nan = std::nanf("");
  std::vector<float> x(300);
  for (int i = 0; i < 300; ++i) x[i] = i % 7 == 0 ? nan : static_cast<float>((i * 37) % 101);
  std::vector<float> out = x;
  qcksrt(out);
  const auto count_nan = [](const std::vector<float>& v) {
    return std::count_if(v.begin(), v.end(), [](float f) { return std::isnan(f); });
  };
  EXPECT_EQ(count_nan(out), count_nan(x));
  std::vector<float> a, b;
  std::copy_if(x.begin(), x.end(), std::back_inserter(a), [](float f) { return !std::isnan(f); });
  std::copy_if(out.begin(), out.end(), std::back_inserter(b), [](float f) { return !std::isnan(f); });
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
}

TEST(Pearsn, StraightLines) {
  std::vector<float> x(10), up(10), down(10);
  for (int i = 0; i < 10; ++i) {
    x[i] = static_cast<float>(i + 1);
    up[i] = 2.0f * x[i] + 1.0f;
    down[i] = -3.0f * x[i] + 2.0f;
  }
  float r, a, b;
  pearsn(x, up, r, a, b);
  EXPECT_NEAR(r, 1.0f, 1e-6f);
  EXPECT_NEAR(b, 2.0f, 1e-5f);
  EXPECT_NEAR(a, 1.0f, 1e-5f);
  pearsn(x, down, r, a, b);
  EXPECT_NEAR(r, -1.0f, 1e-6f);
  EXPECT_NEAR(b, -3.0f, 1e-5f);
  EXPECT_NEAR(a, 2.0f, 1e-5f);
}

// Every step in single precision, in the given order: the bits differ from
// the same statistics taken in double precision (r 0x3f79a61f, a 0xbf176205,
// b 0x3f8eae7b) and rounded once. Both sets were worked out step by step,
// rounding to single precision after every operation, independently of
// this code.
TEST(Pearsn, SinglePrecisionBitForBit) {
  const std::vector<float> x = {1.1f, 2.3f, 2.9f, 4.2f, 5.05f, 6.3f, 7.7f};
  const std::vector<float> y = {0.7f, 1.9f, 3.2f, 3.1f, 5.6f, 5.9f, 8.4f};
  float r, a, b;
  pearsn(x, y, r, a, b);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(r), 0x3f79a621u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(a), 0xbf176210u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(b), 0x3f8eae7cu);
}

TEST(Pearsn, ConstantSeriesGiveNotANumber) {
  const std::vector<float> x = {1.0f, 2.0f, 4.0f}, c = {5.0f, 5.0f, 5.0f};
  float r, a, b;
  pearsn(x, c, r, a, b);
  EXPECT_TRUE(std::isnan(r) && std::isnan(a) && std::isnan(b));
  pearsn(c, x, r, a, b);
  EXPECT_TRUE(std::isnan(r) && std::isnan(a) && std::isnan(b));
}

TEST(Pearsn, RefusesASecondSeriesShorterThanTheFirst) {
  const std::vector<float> x = {1.0f, 2.0f, 4.0f}, y = {2.0f, 3.0f};
  float r = 7.0f, a = 7.0f, b = 7.0f;
  try {
    pearsn(x, y, r, a, b);
    ADD_FAILURE() << "not refused";
  } catch (const series::InvalidCall& e) {
    EXPECT_STREQ(e.what(), "pearsn: y shorter than x");
  }
  EXPECT_TRUE(r == 7.0f && a == 7.0f && b == 7.0f);
}

}  // namespace
