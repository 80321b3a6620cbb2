// The cubic smoothing spline whose frequency response is one half at a
// period given in years (the spline period): a sinusoid of that period keeps
// half its amplitude, much longer ones pass almost unchanged, much shorter
// ones are almost removed.
//
// The results are defined to the last bit: the matrix work is done in double
// precision in a fixed order of operations, the series are single precision.
// Each program chooses its own length limit by instantiating spline<mxy>;
// every instantiation has its own fixed working storage, so a call allocates
// nothing (and the routine is not re-entrant).
#pragma once

#include <span>

#include "series/invalid_call.h"

namespace series {

// Length limits of the programs.
inline constexpr int region_spline_limit = 5000;    // Sundrel and Parrack
inline constexpr int welmoth_spline_limit = 10000;  // Welmoth

// What spline writes into s[0] for fewer than 4 values (nothing else is
// written then; p and s[1..] keep what they held).
inline constexpr float spline_too_short = -9998.0f;

// One row of the band matrix: the elements two places left of, one place
// left of, and on the diagonal.
using SplineBandRow = double[3];

// The routine behind spline<mxy>, on caller-given working storage of at
// least n rows. The limit mxy is checked here: more than mxy values write
// the too-long message on standard output and stop the program (status 0).
void spline_with_storage(int n, std::span<const float> y, std::span<float> s, float& p,
                         int period, int mxy, std::span<SplineBandRow> band,
                         std::span<double> rhs);

// Smooths y(1..n) into s(1..n) at the spline period `period` (years); p
// receives the smoothing parameter. n < 4: s[0] = spline_too_short only.
// n > mxy: the too-long message and a stop of the program. y and s must
// hold at least n values when 4 <= n <= mxy (refused with InvalidCall
// otherwise, as is working storage of fewer than n - 2 rows).
template <int mxy>
void spline(int n, std::span<const float> y, std::span<float> s, float& p, int period) {
  static SplineBandRow band[mxy];
  static double rhs[mxy];
  spline_with_storage(n, y, s, p, period, mxy, band, rhs);
}

}  // namespace series
