#include "parrack/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "series/stats.h"

namespace parrack {
namespace {

TEST(Statistics, MedianLargestSmallest) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct {
    std::vector<float> values;
    float median, largest, smallest;
  } cases[] = {
      {{2.0f, -1.5f, 0.5f}, 0.5f, 2.0f, -1.5f},
      {{4.0f, 1.0f, 3.0f, 2.0f}, 2.5f, 4.0f, 1.0f},
      {{0.75f}, 0.75f, 0.75f, 0.75f},
      {{0.1f, 0.2f}, (0.1f + 0.2f) / 2.0f, 0.2f, 0.1f},  // single-precision mean of the middle two
      {{-inf, 1.0f, inf}, 1.0f, inf, -inf},
  };
  for (auto& c : cases) {
    float median = 0, largest = 0, smallest = 0;
    median_largest_smallest(c.values, median, largest, smallest);
    EXPECT_EQ(median, c.median);
    EXPECT_EQ(largest, c.largest);
    EXPECT_EQ(smallest, c.smallest);
  }
}

TEST(Statistics, NotANumberMakesAllThreeNotANumber) {
  std::vector<float> values{1.0f, std::numeric_limits<float>::quiet_NaN(), -3.0f};
  float median = 0, largest = 0, smallest = 0;
  median_largest_smallest(values, median, largest, smallest);
  EXPECT_TRUE(std::isnan(median));
  EXPECT_TRUE(std::isnan(largest));
  EXPECT_TRUE(std::isnan(smallest));
}

// The values must be those mfs gives for the whole list, bit for bit, on
// lists of every shape: sizes odd and even, repeated values, values that
// share their leading bits, both zeros, infinities.
TEST(Statistics, SameAsMfsOnTheWholeList) {
  std::mt19937 rng(11);
  const float inf = std::numeric_limits<float>::infinity();
  auto check = [](std::vector<float> values) {
    std::vector<float> copy = values;
    float m1, u, l, s1, lo1, hi1;
    series::mfs(copy, m1, u, l, s1, lo1, hi1);
    float m2, hi2, lo2;
    median_largest_smallest(values, m2, hi2, lo2);
    // Bit for bit (NaN aside: -inf and +inf in the middle make one).
    auto same = [](float a, float b) {
      return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    };
    EXPECT_TRUE(same(m1, m2)) << m1 << " " << m2;
    EXPECT_TRUE(same(hi1, hi2)) << hi1 << " " << hi2;
    EXPECT_TRUE(same(lo1, lo2)) << lo1 << " " << lo2;
  };
  for (int n : {1, 2, 3, 4, 5, 7, 8, 100, 101, 2500, 12000}) {
    SCOPED_TRACE(n);
    std::uniform_int_distribution<int> thousandths(-9999, 9999), few(-3, 3);
    std::normal_distribution<float> near_zero(0.0f, 1e-3f);
    std::vector<float> spread(n), repeated(n), close(n), same(n, 1.25f), zeros(n);
    for (int i = 0; i < n; ++i) {
      spread[i] = static_cast<float>(thousandths(rng)) / 1000.0f;
      repeated[i] = static_cast<float>(few(rng)) * 0.5f;
      close[i] = 1000.0f + near_zero(rng);
      zeros[i] = i % 2 ? -0.0f : 0.0f;
    }
    for (auto* v : {&spread, &repeated, &close, &same, &zeros}) check(*v);
    spread[0] = inf;
    spread[n - 1] = -inf;
    check(spread);
    for (float& v : zeros) v = -0.0f;
    check(zeros);
  }
}

}  // namespace
}  // namespace parrack
