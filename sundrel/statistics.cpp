/*
 * Takes mean and sigma from mnsd and divides sigma by the single-precision square root of the
 * count to give the standard error.
 */
#include "sundrel/statistics.h"

#include <cmath>

#include "series/stats.h"

namespace sundrel {

void mean_sigma_sderr(std::span<float> present, float& mean, float& sigma, float& sderr) {
  const int n = static_cast<int>(present.size());
  series::mnsd(present, mean, sigma);
  sderr = sigma / std::sqrt(static_cast<float>(n));
}

}  // namespace sundrel
