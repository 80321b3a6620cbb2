#include "sundrel/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace sundrel {
namespace {

// Bit for bit, except that any not-a-number matches any other.
bool same(float a, float b) {
  return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Single-precision sums in index order, n - 1 in the denominator of the
// variance, and the standard error as sigma over the single-precision
// square root of the count.
TEST(Statistics, MeanSigmaSderr) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct {
    std::vector<float> values;
    float mean, sigma, sderr;
  } cases[] = {
      {{1.0f, 2.0f, 3.0f, 4.0f}, 2.5f, std::sqrt(5.0f / 3.0f), std::sqrt(5.0f / 3.0f) / 2.0f},
      {{20.5f, 21.25f}, 20.875f, 0x1.0f876cp-1f, 0.375f},
      // A sum in double precision would give a mean of 0x1.dddddep-3.
      {{0.1f, 0.2f, 0.4f}, 0x1.ddddep-3f, 0x1.38d652p-3f, 0x1.693bb8p-4f},
      // In index order the 1 is lost against 1e8: any other order, or a
      // wider sum, gives a mean of 1/3.
      {{1e8f, 1.0f, -1e8f}, 0.0f, 1e8f, 1e8f / std::sqrt(3.0f)},
      // One value has no spread.
      {{0.75f}, 0.75f, nan, nan},
      // A not-a-number among the present values spoils all three.
      {{1.0f, nan, -3.0f}, nan, nan, nan},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.values));
    float mean = 0, sigma = 0, sderr = 0;
    mean_sigma_sderr(c.values, mean, sigma, sderr);
    EXPECT_TRUE(same(mean, c.mean)) << mean;
    EXPECT_TRUE(same(sigma, c.sigma)) << sigma;
    EXPECT_TRUE(same(sderr, c.sderr)) << sderr;
  }
}

}  // namespace
}  // namespace sundrel
