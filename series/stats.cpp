#include "series/stats.h"

#include <cmath>
#include <limits>

namespace series {

void mnsd(std::span<const float> x, float& mean, float& sd) {
  const float n = static_cast<float>(static_cast<int>(x.size()));
  float sum = 0.0f;
  for (float v : x) sum = sum + v;
  mean = sum / n;
  float ss = 0.0f;
  for (float v : x) {
    const float d = v - mean;
    ss = ss + d * d;
  }
  sd = std::sqrt(ss / (n - 1.0f));
}

void mfs(std::span<float> x, float& median, float& upper_fourth, float& lower_fourth,
         float& spread, float& smallest, float& largest) {
  const int n = static_cast<int>(x.size());
  if (n < 1) {
    // No value to measure: say so in every output rather than read outside
    // the series.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    median = upper_fourth = lower_fourth = spread = smallest = largest = nan;
    return;
  }
  qcksrt(x);
  // Positions below are 1-based, as the depths of the fourths are.
  auto at = [&](int i) { return x[i - 1]; };
  smallest = at(1);
  largest = at(n);
  median = (at(n - n / 2) + at(n / 2 + 1)) * 0.5f;
  // Fourths at depth (h + 1)/2 from either end.
  const int h = (n + 1) / 2;
  const int q = h / 2;
  lower_fourth = (at(h - q) + at(q + 1)) * 0.5f;
  upper_fourth = (at(n - q) + at(n - h + q + 1)) * 0.5f;
  spread = upper_fourth - lower_fourth;
}

void qcksrt(std::span<float> x) {
  // Fixed stack of segment bounds; the larger part is always the one pushed,
  // so it never holds more than 2*log2(n) entries.
  constexpr int nstack = 10000;
  static int stack[nstack];
  // Pivot generator constants: g runs through 0..7874, 1.2698413E-4 is 1/7875.
  constexpr float fm = 7875.0f, fa = 211.0f, fc = 1663.0f, fmi = 1.2698413E-4f;

  const int n = static_cast<int>(x.size());
  // 1-based access, as the segment bounds and scans are.
  auto X = [&](int i) -> float& { return x[i - 1]; };
  int jstack = 0;
  int lo = 1;
  int hi = n;
  float g = 0.0f;
  for (;;) {
    if (hi - lo < 7) {
      // Straight insertion. The scan may run below lo: everything there is
      // already in place and no greater, so it stops there.
      for (int j = lo + 1; j <= hi; ++j) {
        const float v = X(j);
        int i = j - 1;
        for (; i >= 1; --i) {
          if (!(X(i) > v)) break;
          X(i + 1) = X(i);
        }
        X(i + 1) = v;
      }
      if (jstack == 0) return;
      hi = stack[jstack - 1];
      lo = stack[jstack - 2];
      jstack -= 2;
      continue;
    }
    g = std::fmod(g * fa + fc, fm);
    const float t = static_cast<float>(lo) + static_cast<float>(hi - lo + 1) * (g * fmi);
    const int k = static_cast<int>(t);
    const float v = X(k);
    X(k) = X(lo);
    int i = lo;
    int j = hi;
    for (;;) {
      while (j > 0 && v < X(j)) --j;
      if (j <= i) {
        X(i) = v;
        break;
      }
      X(i) = X(j);
      ++i;
      while (i <= n && v > X(i)) ++i;
      if (j <= i) {
        X(j) = v;
        i = j;
        break;
      }
      X(j) = X(i);
      --j;
    }
    jstack += 2;
    if (hi - i >= i - lo) {
      stack[jstack - 1] = hi;
      stack[jstack - 2] = i + 1;
      hi = i - 1;
    } else {
      stack[jstack - 1] = i - 1;
      stack[jstack - 2] = lo;
      lo = i + 1;
    }
  }
}

void pearsn(std::span<const float> x, std::span<const float> y, float& r, float& a, float& b) {
  const std::size_t count = x.size();
  if (y.size() < count) refuse("pearsn", "y shorter than x");
  const float n = static_cast<float>(static_cast<int>(count));
  float sx = 0.0f, sy = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    sx = sx + x[i];
    sy = sy + y[i];
  }
  const float xbar = sx / n;
  const float ybar = sy / n;
  float sxx = 0.0f, syy = 0.0f, sxy = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float dx = x[i] - xbar;
    const float dy = y[i] - ybar;
    sxy = sxy + dx * dy;
    sxx = sxx + dx * dx;
    syy = syy + dy * dy;
  }
  r = sxy / std::sqrt(sxx * syy);
  b = (std::sqrt(syy / (n - 1.0f)) / std::sqrt(sxx / (n - 1.0f))) * r;
  a = ybar - b * xbar;
}

}  // namespace series
