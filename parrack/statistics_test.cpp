#include "parrack/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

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

}  // namespace
}  // namespace parrack
