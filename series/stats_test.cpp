#include "series/stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

using series::blank;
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

TEST(Pearsn, ConstantSeriesGiveNotANumber) {
  const std::vector<float> x = {1.0f, 2.0f, 4.0f}, c = {5.0f, 5.0f, 5.0f};
  float r, a, b;
  pearsn(x, c, r, a, b);
  EXPECT_TRUE(std::isnan(r) && std::isnan(a) && std::isnan(b));
  pearsn(c, x, r, a, b);
  EXPECT_TRUE(std::isnan(r) && std::isnan(a) && std::isnan(b));
}

TEST(Blank, FillsTheWholeVariable) {
  std::string name = "Nino3" + std::string(15, ' ');
  name[10] = 'x';
  blank(name);
  EXPECT_EQ(name, std::string(20, ' '));
  std::string empty;
  blank(empty);
  EXPECT_EQ(empty, "");
}

}  // namespace
