/*
 * Sorts x in place into descending order by selection: each pass swaps the largest remaining value
 * into position i.
 */
#include "welmoth/rank.h"

#include <utility>

namespace welmoth {

void rank(std::span<float> x) {
  const std::size_t n = x.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t largest = i;
    for (std::size_t j = i; j < n; ++j) {
      if (x[j] > x[largest]) largest = j;
    }
    std::swap(x[i], x[largest]);
  }
}

}  // namespace welmoth
