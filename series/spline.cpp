#include "series/spline.h"

#include <cmath>

#include "platform/error_report.h"
#include "platform/text_out.h"

namespace series {
namespace {

// Constants of the smoother, kept exactly as the results were first
// defined with them: PI lies one unit in the last place above the double
// nearest to pi, and the thirds of C2 are 14-decimal numbers, not 1/3 and
// 4/3. Changing either changes the last bits of every smooth curve.
constexpr double PI = 3.1415926535897936;
// Entries of Q'Q two places left of, one place left of and on its diagonal;
// the fourth is the centre weight of a second difference.
constexpr double C1[4] = {1.0, -4.0, 6.0, -2.0};
// Entries of T/3 in the same three places.
constexpr double C2[3] = {0.0, 0.33333333333333, 1.33333333333333};

}  // namespace

// s = y - Q*u with (Q'Q + (lambda/3)*T)*u = Q'y, where Q is the n by n-2
// second-difference matrix and T the tridiagonal (1, 4, 1) matrix. The
// pentadiagonal system is solved by a band Cholesky factorisation; every
// step keeps the order of operations below, which fixes the last bit.
void spline_with_storage(int n, std::span<const float> y, std::span<float> s, float& p,
                         int period, int mxy, std::span<SplineBandRow> band,
                         std::span<double> rhs) {
  if (n < 4) {
    if (!s.empty()) s[0] = spline_too_short;
    return;
  }
  if (n > mxy) {
    platform::say(
        "(/t2,'*** series too long for spline subroutine ***'/t2,"
        "' *** enlarge mxy parameter in subroutine ***'/)");
    platform::stop();
  }
  const int m = n - 2;
  if (y.size() < static_cast<std::size_t>(n) || s.size() < static_cast<std::size_t>(n) ||
      band.size() < static_cast<std::size_t>(m) || rhs.size() < static_cast<std::size_t>(m)) {
    refuse("spline", "series or working storage shorter than the count");
  }
  SplineBandRow* a = band.data();
  double* r = rhs.data();

  // Smoothing parameter: the response is one half at the spline period.
  const double omega = (PI * 2.0) / static_cast<double>(period);
  const double c = std::cos(omega);
  const double cm1 = c - 1.0;
  const double lambda = (cm1 * cm1 * 6.0) / (c + 2.0);
  p = static_cast<float>(lambda);

  // Right-hand side Q'y and the lower band of the matrix.
  for (int k = 0; k < m; ++k) {
    r[k] = (C1[3] * static_cast<double>(y[k + 1]) + static_cast<double>(y[k])) +
           static_cast<double>(y[k + 2]);
    a[k][0] = lambda * C2[0] + C1[0];
    a[k][1] = lambda * C2[1] + C1[1];
    a[k][2] = lambda * C2[2] + C1[2];
  }
  a[0][0] = 0.0;
  a[0][1] = 0.0;
  a[1][0] = 0.0;

  // Band Cholesky: L in place, with 1/L(i,i) kept in column 3. Every pivot
  // is at least 1 for a smoothing parameter >= 0, so it cannot fail.
  for (int k = 0; k < m; ++k) {
    if (k >= 2) a[k][0] = a[k][0] * a[k - 2][2];
    if (k >= 1) {
      double v = a[k][1];
      if (k >= 2) v = v - a[k][0] * a[k - 1][1];
      a[k][1] = v * a[k - 1][2];
    }
    double v = a[k][2];
    if (k >= 2) v = v - a[k][0] * a[k][0];
    if (k >= 1) v = v - a[k][1] * a[k][1];
    a[k][2] = 1.0 / std::sqrt(v);
  }

  // Forward substitution L*z = r. Rows before the first non-zero value
  // solve to zero, so their terms are not subtracted at all.
  int first = -1;  // row where a non-zero right-hand side was first met
  for (int k = 0; k < m; ++k) {
    double v = r[k];
    if (first < 0) {
      if (v != 0.0 || std::isnan(v)) first = k;
    } else if (k == first + 1) {
      v = v - r[k - 1] * a[k][1];
    } else {
      v = v - r[k - 2] * a[k][0] - r[k - 1] * a[k][1];
    }
    r[k] = a[k][2] * v;
  }

  // Back substitution L'*u = z.
  r[m - 1] = r[m - 1] * a[m - 1][2];
  for (int k = m - 2; k >= 0; --k) {
    double v = r[k] - a[k + 1][1] * r[k + 1];
    if (k + 2 <= m - 1) v = v - a[k + 2][0] * r[k + 2];
    r[k] = a[k][2] * v;
  }

  // Correction Q*u, rounded to single precision, then taken from the series.
  for (int j = 2; j < m; ++j) {
    s[j] = static_cast<float>((C1[3] * r[j - 1] + r[j - 2]) + r[j]);
  }
  s[0] = static_cast<float>(r[0]);
  s[1] = static_cast<float>(C1[3] * r[0] + r[1]);
  s[n - 1] = static_cast<float>(r[m - 1]);
  s[n - 2] = static_cast<float>(C1[3] * r[m - 1] + r[m - 2]);
  for (int i = 0; i < n; ++i) s[i] = y[i] - s[i];
}

}  // namespace series
