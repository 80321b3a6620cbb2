// Parrack's yearly statistics of a region: the median, the largest and the
// smallest of a year's present values, as `mfs` measures them.
#pragma once

#include <span>

namespace parrack {

// At least one value; may reorder them. A year whose values include a
// not-a-number has no order to measure: all three are then not-a-number.
void median_largest_smallest(std::span<float> present, float& median, float& largest,
                             float& smallest);

}  // namespace parrack
