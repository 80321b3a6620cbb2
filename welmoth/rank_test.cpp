#include "welmoth/rank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace welmoth {
namespace {

TEST(Rank, SortsDescending) {
  const struct {
    std::vector<float> in, out;
  } cases[] = {
      {{}, {}},
      {{1}, {1}},
      {{3, 1, 2}, {3, 2, 1}},
      {{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
      {{2, 2, -1, 7, 2}, {7, 2, 2, 2, -1}},
      {{-0.5f, -3, 0, 1e30f}, {1e30f, 0, -0.5f, -3}},
  };
  for (auto c : cases) {
    rank(c.in);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(Rank, TakesTheFirstOfEqualValues) {
  // Zeros of both signs compare equal: the first one found moves forward.
  std::vector<float> x{-0.0f, 0.0f, -1.0f};
  rank(x);
  EXPECT_TRUE(std::signbit(x[0]));
  EXPECT_FALSE(std::signbit(x[1]));
}

}  // namespace
}  // namespace welmoth
