// A descending sort kept with Welmoth's routines for ranking series values.
#pragma once

#include <span>

namespace welmoth {

// Sorts x into descending order in place by selection: each position in
// turn takes the largest value at or after it (of equal values the first
// one found), swapped into place.
void rank(std::span<float> x);

}  // namespace welmoth
