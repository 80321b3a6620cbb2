// Series statistics and sorting, in single precision. None
// of them prints anything; none allocates; their working variables are set
// by every call before they are read (they are not re-entrant).
#pragma once

#include <span>

#include "series/invalid_call.h"

namespace series {

// Mean (sum / n) and standard deviation (n - 1 in the denominator) of the
// x.size() values, summed in index order. One value gives sd NaN; none
// gives mean NaN and sd -0.
void mnsd(std::span<const float> x, float& mean, float& sd);

// Sorts x ascending in place (qcksrt), then gives its median, upper and
// lower fourths (hinges), fourth-spread, smallest and largest value. An
// empty series gives NaN in all six outputs.
void mfs(std::span<float> x, float& median, float& upper_fourth, float& lower_fourth,
         float& spread, float& smallest, float& largest);

// In-place ascending quicksort with a pseudo-random pivot that starts again
// at every call; segments of at most 7 values go to straight insertion.
// Equal values may change their relative order.
void qcksrt(std::span<float> x);

// Pearson correlation r of x and y (x.size() values each) and the
// least-squares line y = a + b*x. A y shorter than x is refused with
// InvalidCall.
void pearsn(std::span<const float> x, std::span<const float> y, float& r, float& a, float& b);

}  // namespace series
