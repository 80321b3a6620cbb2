// Speed and allocation of the autoregressive end padding and the running
// inter-series correlation. arpad costs about n times the order; runbar
// about the number of windows times the pairs of series times the window
// length. Neither should allocate once its formats are parsed.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/text_out.h"
#include "bench/counting_new.h"
#include "series/arpad.h"
#include "series/runbar.h"


namespace {

float noise(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
}

struct Figures {
  double us_per_call;
  double allocations_per_call;
};

template <typename F>
Figures measure(int reps, F&& call) {
  using clock = std::chrono::steady_clock;
  call();  // first touch of the working storage, formats parsed
  const std::uint64_t before = allocations;
  const auto t0 = clock::now();
  for (int r = 0; r < reps; ++r) call();
  const double us = std::chrono::duration<double, std::micro>(clock::now() - t0).count();
  return {us / reps, static_cast<double>(allocations - before) / reps};
}

}  // namespace

int main() {
  std::printf("%-34s %12s %12s\n", "call", "us/call", "allocs/call");

  std::uint32_t state = 7;
  std::vector<float> x(5000);
  float previous = 0.0f;
  for (float& v : x) v = previous = 0.7f * previous + noise(state);
  std::vector<float> padded(6000);
  int length = 0;
  for (const int order : {10, 100, 500}) {
    const Figures f = measure(order == 500 ? 20 : 200, [&] { series::arpad(x, padded, length, order + 1); });
    char label[64];
    std::snprintf(label, sizeof label, "arpad n 5000 order %d", order);
    std::printf("%-34s %12.1f %12.2f\n", label, f.us_per_call, f.allocations_per_call);
  }

  // 500 years of 40 series, each starting a little later than the one before.
  const int years = 500, count = 40, capacity = years;
  std::vector<float> series(static_cast<std::size_t>(capacity) * count), chronology(2 * capacity),
      segtab(7 * capacity), yrtab(3 * capacity, static_cast<float>(count));
  std::vector<int> spans(2 * (count + 1));
  std::vector<float> common(years);
  for (float& c : common) c = noise(state);
  for (int j = 0; j < count; ++j) {
    spans[j] = 1500 + 5 * j;
    spans[count + 1 + j] = 1999;
    for (int r = 0; r < years; ++r) series[j * capacity + r] = common[r] + noise(state);
  }
  spans[count] = 1500;
  spans[2 * count + 1] = 1999;
  for (int r = 0; r < years; ++r) chronology[r] = common[r];

  platform::TextOut table;
  table.open(40, "/dev/null");
  // The two terminal messages of every call go nowhere while we time.
  std::fflush(stdout);
  const int saved = dup(1);
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  int windows = 0;
  const Figures f = measure(20, [&] {
    int window_length = 51, window_overlap = 50;
    series::runbar(series, chronology, spans, count, segtab, yrtab, windows, window_length, window_overlap,
                   capacity, count + 1, table);
  });
  std::fflush(stdout);
  dup2(saved, 1);
  close(saved);
  table.close();
  std::printf("%-34s %12.1f %12.2f\n", "runbar 500 years 40 series w 51", f.us_per_call,
              f.allocations_per_call);
  std::printf("(%d windows a call)\n", windows);
}
