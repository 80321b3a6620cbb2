// Sundrel's yearly statistics of a region: the mean, the standard deviation
// (n - 1) and the standard error of a year's present values, as `mnsd`
// measures them.
#pragma once

#include <span>

namespace sundrel {

// At least one value. One value has no spread: sigma and sderr are then
// not-a-number.
void mean_sigma_sderr(std::span<float> present, float& mean, float& sigma, float& sderr);

}  // namespace sundrel
