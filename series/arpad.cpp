/*
 * Pads a series at both ends from an autoregressive fit. arpad clears `padded`, puts the centred
 * series in its middle and lets memcof fit order b there. extend then fills both ends with that
 * order, and arpad adds the mean back. The working arrays live in one static struct reused by
 * every call.
 */
#include "series/arpad.h"

#include <cstddef>
#include <string>

#include "platform/run.h"
#include "series/stats.h"

namespace series {

namespace {

constexpr double ZERO = 0.0;
constexpr double ONE = 1.0;
constexpr double TWO = 2.0;

// Negative counts become 0, so the size comparisons below never wrap around when converted to
// size_t.
std::size_t count(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// arpad's working storage, kept for the whole run.
struct ArpadStorage {
  float mean;
  float sd;  // from mnsd, not used
  double xms;
  double d[arpad_max_order];
  double wk1[arpad_max_values];
  double wk2[arpad_max_values];
  double wkm[arpad_max_order];
};
ArpadStorage arpad_storage;

}  // namespace

void memcof(std::span<const float> data, int m, double& xms, std::span<double> d,
            std::span<double> wk1, std::span<double> wk2, std::span<double> wkm) {
  const int n = static_cast<int>(data.size());
  // The +1 on the left avoids computing data.size() - 1, which would wrap when the data are empty.
  if (wk1.size() + 1 < data.size() || wk2.size() + 1 < data.size()) {
    refuse("memcof", "work arrays shorter than the data less one");
  }
  if (d.size() < count(m) || wkm.size() < count(m)) {
    refuse("memcof", "coefficient or work array shorter than the order " + std::to_string(m));
  }

  double p = ZERO;
  for (int j = 0; j < n; ++j) {
    const double v = data[j];
    p = p + v * v;
  }
  xms = p / n;
  // wk1[j] and wk2[j] start as neighbouring values, the order-0 forward and backward errors.
  for (int j = 0; j < n - 1; ++j) {
    wk1[j] = data[j];
    wk2[j] = data[j + 1];
  }
  // Index k - 1 of the arrays is order k; wkm keeps the coefficients of the
  // order below the one being fitted.
  for (int k = 1; k <= m; ++k) {
    double num = ZERO;
    double den = ZERO;
    for (int j = 0; j < n - k; ++j) {
      num = num + wk1[j] * wk2[j];
      den = den + wk1[j] * wk1[j] + wk2[j] * wk2[j];
    }
    // For the data (1, 0.5) at order 1: num = 0.5 and den = 1.25, so d(1) = 0.8, and xms = 0.625 *
    // 0.36 = 0.225.
    d[k - 1] = (num * TWO) / den;
    xms = xms * (ONE - d[k - 1] * d[k - 1]);
    // This reads the lower orders from wkm, because d is being overwritten in place.
    for (int i = 1; i <= k - 1; ++i) d[i - 1] = wkm[i - 1] - d[k - 1] * wkm[k - i - 1];
    // At the final order the error update below is skipped, since nothing would read it.
    if (k == m) return;
    for (int i = 0; i < k; ++i) wkm[i] = d[i];
    // wk1[j] uses the old wk2[j], and wk2[j] uses wk1[j+1] and wk2[j+1], which are not yet
    // updated. This shifts the errors by one, so the next order sums one pair fewer.
    for (int j = 0; j < n - k - 1; ++j) {
      wk1[j] = wk1[j] - wkm[k - 1] * wk2[j];
      wk2[j] = wk2[j + 1] - wkm[k - 1] * wk1[j + 1];
    }
  }
  // Only reached when m < 1, because otherwise the k == m return ends the loop.
  platform::pause("never get here");
}

void extend(std::span<float> y, int n, int b, std::span<const double> d, int m, int direction) {
  if (n < 0 || b < 0 || m < 0) refuse("extend", "negative count, end count or order");
  if (y.size() < count(n) + 2 * count(b)) {
    refuse("extend", "padded array shorter than " + std::to_string(count(n) + 2 * count(b)));
  }
  if (d.size() < count(m)) refuse("extend", "fewer coefficients than the order");
  // The first forecast reads y[n+b-m] and the first backcast reads y[b-1+m], so m above n + b
  // reaches outside y.
  if (b > 0 && m > n + b) refuse("extend", "order above the series length plus the end count");

  const bool forwards = direction == extend_both_ends || direction == extend_after_end;
  const bool backwards = direction == extend_both_ends || direction == extend_before_start;
  // With 0-based places, the value after the end is y[n + b + i - 1] and the
  // one before the start is y[b - i], for i = 1..b.
  for (int i = 1; i <= b; ++i) {
    double forward = ZERO;
    double backward = ZERO;
    if (forwards) {
      // Later forecasts read earlier ones. With y = (_, _, 1, 2, 3) and d = (1, 1), the first
      // forecast is 3 + 2 = 5 and the second is 5 + 3 = 8.
      for (int k = 1; k <= m; ++k) forward = forward + d[k - 1] * static_cast<double>(y[n + b + i - k - 1]);
    }
    if (backwards) {
      for (int k = 1; k <= m; ++k) backward = backward + d[k - 1] * static_cast<double>(y[b - i + k]);
    }
    // An end that the direction leaves out gets the 0.0 its sum started with.
    y[n + b + i - 1] = static_cast<float>(forward);
    y[b - i] = static_cast<float>(backward);
  }
}

void arpad(std::span<const float> x, std::span<float> padded, int& padded_length,
           int end_count_plus_one) {
  if (x.size() > static_cast<std::size_t>(arpad_max_values)) {
    refuse("arpad", "more than " + std::to_string(arpad_max_values) + " values");
  }
  if (end_count_plus_one < 1 || end_count_plus_one > arpad_max_order + 1) {
    refuse("arpad", "end count plus one " + std::to_string(end_count_plus_one) + " outside 1 to " +
                        std::to_string(arpad_max_order + 1));
  }
  const int n = static_cast<int>(x.size());
  const int b = end_count_plus_one - 1;
  // Every check comes before any write, so a refused call leaves both `padded` and `padded_length`
  // untouched.
  if (padded.size() < count(n) + 2 * count(b)) {
    refuse("arpad", "padded array shorter than " + std::to_string(n + 2 * b));
  }

  ArpadStorage& s = arpad_storage;
  padded_length = n + 2 * b;
  // This clears all of `padded`, including places beyond n + 2b, which stay 0.
  for (float& v : padded) v = 0.0f;
  mnsd(x, s.mean, s.sd);
  for (int i = 0; i < n; ++i) padded[b + i] = x[i] - s.mean;
  // The static work arrays hold arpad_max_values each, at least the n - 1 that memcof needs.
  memcof(padded.subspan(b, n), b, s.xms, s.d, s.wk1, s.wk2, s.wkm);
  // Using m = b always satisfies extend's rule that m must not exceed n + b.
  extend(padded, n, b, s.d, b, extend_both_ends);
  for (int i = 0; i < n + 2 * b; ++i) padded[i] = padded[i] + s.mean;
}

}  // namespace series
