// Autoregressive end padding: a series lengthened at both ends with values
// that an autoregressive model predicts from it.
//
// memcof fits the model by Burg's maximum-entropy method, extend continues a
// series forwards and backwards with given coefficients, and arpad does the
// whole job: centre the series, fit a model whose order is the number of
// values to add at each end, pad both ends, restore the mean.
//
// Coefficients d(1..m) predict a value forwards as the sum of d(k) times the
// value k places before it, and backwards as the sum of d(k) times the value
// k places after it. Sums and products are double precision with the
// single-precision values widened, in index order; the series stay single
// precision. A call that would step outside an array is refused with
// InvalidCall before anything is written.
#pragma once

#include <span>

#include "series/invalid_call.h"

namespace series {

// Fits m coefficients to the data.size() values (n) by Burg's method.
// xms receives the mean square residual: the mean square of the data reduced
// by (1 - d(k)^2) for every order k fitted. d receives d(1..m) in d[0..m-1].
// wk1 and wk2 (at least n - 1 values each) and wkm (at least m values) are
// working storage. An order below 1 fits nothing: the routine pauses with
// "never get here" and returns with xms set and d untouched. An order of n
// or more, or data that are all zero, give not-a-number coefficients.
void memcof(std::span<const float> data, int m, double& xms, std::span<double> d,
            std::span<double> wk1, std::span<double> wk2, std::span<double> wkm);

// Which ends extend pads.
inline constexpr int extend_both_ends = 0;
inline constexpr int extend_after_end = 1;
inline constexpr int extend_before_start = -1;

// The padded layout: y[b .. b+n-1] hold the n series values; extend writes
// b forecasts into y[b+n .. n+2b-1] (each one predicted from the values
// before it, earlier forecasts included) and b backcasts into y[b-1] down to
// y[0], with the m coefficients d[0..m-1]. An end that `direction` leaves
// out gets 0.0 in all its b places; a direction other than 0, 1 and -1 gives
// 0.0 at both ends. y must hold n + 2b values and m must not exceed n + b.
void extend(std::span<float> y, int n, int b, std::span<const double> d, int m, int direction);

// The most values and the highest order arpad's fixed storage holds.
inline constexpr int arpad_max_values = 5000;
inline constexpr int arpad_max_order = 500;

// Pads the series x at both ends with b = end_count_plus_one - 1 values
// each, from an autoregressive model of order b fitted to the centred
// series; the mean of x is restored everywhere. Every place of `padded` is
// cleared first; padded[b .. b+n-1] then hold the series, padded[0 .. b-1]
// the backcasts and padded[b+n .. n+2b-1] the forecasts, and `padded_length`
// receives n + 2b. b = 0 fits nothing: memcof pauses with "never get here"
// and the series comes back centred and uncentred again.
// Refused: more than arpad_max_values values, b above arpad_max_order or
// below 0, `padded` shorter than n + 2b.
void arpad(std::span<const float> x, std::span<float> padded, int& padded_length,
           int end_count_plus_one);

}  // namespace series
