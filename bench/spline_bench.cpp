// Speed and allocation of the smoothing spline and the series statistics.
// Prints nanoseconds per value for growing series (the spline is linear in
// n, so the figures should stay close) and the number of heap allocations
// made inside the calls (there should be none).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/counting_new.h"
#include "series/spline.h"
#include "series/stats.h"


namespace {

std::vector<float> series_of(int n, std::uint32_t seed) {
  std::vector<float> y(n);
  std::uint32_t state = seed;
  for (int i = 0; i < n; ++i) {
    state = state * 1664525u + 1013904223u;
    y[i] = 0.001f * static_cast<float>(i) + static_cast<float>(state >> 8) / 16777216.0f;
  }
  return y;
}

template <typename F>
double ns_per_value(int n, F&& call) {
  using clock = std::chrono::steady_clock;
  // Enough repetitions for about ten million values in all.
  const int reps = std::max(10, 10'000'000 / n);
  call();  // first touch of the working storage
  const auto t0 = clock::now();
  for (int r = 0; r < reps; ++r) call();
  const auto t1 = clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / (double(reps) * n);
}

volatile float sink;

}  // namespace

int main() {
  std::printf("%-28s %8s %12s %12s %10s\n", "routine", "n", "ns/value", "us/call", "allocs");
  for (int n : {100, 1000, 10000}) {
    const std::vector<float> y = series_of(n, 1);
    std::vector<float> s(n);
    float p = 0.0f;
    const std::uint64_t before = allocations;
    const double ns = ns_per_value(n, [&] {
      series::spline<series::welmoth_spline_limit>(n, y, s, p, 50);
      sink = s[n / 2];
    });
    std::printf("%-28s %8d %12.2f %12.2f %10llu\n", "spline (period 50)", n, ns, ns * n / 1000.0,
                static_cast<unsigned long long>(allocations - before));
  }
  for (int n : {100, 1000, 10000}) {
    const std::vector<float> y = series_of(n, 2);
    float mean = 0.0f, sd = 0.0f;
    const std::uint64_t before = allocations;
    const double ns = ns_per_value(n, [&] {
      series::mnsd(y, mean, sd);
      sink = sd;
    });
    std::printf("%-28s %8d %12.2f %12.2f %10llu\n", "mnsd", n, ns, ns * n / 1000.0,
                static_cast<unsigned long long>(allocations - before));
  }
  // mfs sorts in place, so every call gets a fresh copy (the copy is not an
  // allocation: the buffer is reused). Sorted input must not be quadratic.
  for (bool sorted : {false, true}) {
    for (int n : {100, 2500, 12000}) {
      std::vector<float> y = series_of(n, 3);
      if (sorted) std::sort(y.begin(), y.end());
      std::vector<float> work(n);
      float out[6];
      const std::uint64_t before = allocations;
      const double ns = ns_per_value(n, [&] {
        std::copy(y.begin(), y.end(), work.begin());
        series::mfs(work, out[0], out[1], out[2], out[3], out[4], out[5]);
        sink = out[0];
      });
      std::printf("%-28s %8d %12.2f %12.2f %10llu\n",
                  sorted ? "mfs (sorted input)" : "mfs (random input)", n, ns, ns * n / 1000.0,
                  static_cast<unsigned long long>(allocations - before));
    }
  }
  return 0;
}
