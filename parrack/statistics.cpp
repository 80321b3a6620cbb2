#include "parrack/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "series/stats.h"

namespace parrack {

void median_largest_smallest(std::span<float> present, float& median, float& largest,
                             float& smallest) {
  if (std::any_of(present.begin(), present.end(), [](float v) { return std::isnan(v); })) {
    median = largest = smallest = std::numeric_limits<float>::quiet_NaN();
    return;
  }
  float upper_fourth, lower_fourth, spread;
  series::mfs(present, median, upper_fourth, lower_fourth, spread, smallest, largest);
}

}  // namespace parrack
