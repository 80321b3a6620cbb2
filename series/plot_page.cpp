/*
 * Starts a PLplot page and turns single-precision series into what PLplot draws, every call going
 * through the plplot_calls table. start_plot_page comes first; the year, extreme and line helpers
 * then feed a plot's window and lines.
 */
#include "series/plot_page.h"

#include <cstddef>
#include <cstdint>

#include "series/plot_device.h"
#include "series/plplot_calls.h"

namespace series {

void start_plot_page(bool to_screen) {
  const PlplotCalls& pl = plplot_calls();
  if (to_screen) {
    pl.plsdev(screen_plot_device().c_str());
    // Only the 4:3 aspect is given; the other values are left to PLplot.
    pl.plsdidev(plplot_not_set, 4.0 / 3.0, plplot_not_set, plplot_not_set);
  }
  // The colours are set before plinit so that the page starts with them.
  pl.plscol0(0, 255, 255, 255);
  pl.plscol0(15, 0, 0, 0);
  pl.plscolbg(255, 255, 255);
  pl.plinit();
}

// With first_year INT_MAX and k 1, the 64-bit sum is 2147483648, which becomes 2^31 as a float.
float plot_year(int first_year, int k) { return static_cast<float>(std::int64_t{first_year} + k); }

void plot_years(int first_year, int n, std::span<double> years) {
  for (int k = 0; k < n; ++k) years[static_cast<std::size_t>(k)] = plot_year(first_year, k);
}

PlotExtremes plot_extremes(std::span<const float> series, std::span<const float> smooth, int n) {
  // With n 0 nothing moves, so smallest stays above largest.
  PlotExtremes e{100000.0f, -100000.0f};
  for (int i = 0; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    if (series[k] > e.largest) e.largest = series[k];
    if (smooth[k] > e.largest) e.largest = smooth[k];
    if (series[k] < e.smallest) e.smallest = series[k];
    if (smooth[k] < e.smallest) e.smallest = smooth[k];
  }
  return e;
}

void plot_line(int n, std::span<const double> years, std::span<const float> values, std::span<double> widened) {
  // plline takes doubles, so each value is copied into the caller's storage first.
  for (int i = 0; i < n; ++i) widened[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i)];
  plplot_calls().plline(n, years.data(), widened.data());
}

}  // namespace series
