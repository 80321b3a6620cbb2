#include "welmoth/plot1.h"

#include <plplot/plplot.h>

#include <cmath>
#include <string>

#include "platform/console.h"
#include "series/plot_device.h"

namespace welmoth {

namespace {

// The points handed to PLplot, in its own precision: the years are made in
// single precision and widened, which is exact.
constexpr int max_points = 10000;
PLFLT x_values[max_points];
PLFLT y_values[max_points];

void line(int n, std::span<const float> values) {
  for (int k = 0; k < n; ++k) y_values[k] = values[k];
  plline(n, x_values, y_values);
}

}  // namespace

PlotWindow plot_window(std::span<const float> series, std::span<const float> smooth, int n,
                       int first_year, char normalise) {
  float lower = 100000.0f;
  float upper = -100000.0f;
  for (int k = 0; k < n; ++k) {
    if (series[k] > upper) upper = series[k];
    if (smooth[k] > upper) upper = smooth[k];
    if (series[k] < lower) lower = series[k];
    if (smooth[k] < lower) lower = smooth[k];
  }
  if (normalise == 'y') {
    if (std::fabs(lower) > upper) upper = std::fabs(lower);
    if (upper > std::fabs(lower)) lower = -upper;
  }
  return {static_cast<float>(first_year), static_cast<float>(first_year + n - 1), lower, upper};
}

void plot1(int /*rows*/, std::span<const float> series, std::span<const float> smooth,
           std::span<const float> mean_line, int n, int first_year, std::string_view title,
           char normalise) {
  if (n > max_points) n = max_points;
  const PlotWindow w = plot_window(series, smooth, n, first_year, normalise);
  for (int k = 0; k < n; ++k) x_values[k] = static_cast<float>(first_year + k);

  const std::string device = series::screen_plot_device();
  plsdev(device.c_str());
  plscol0(0, 255, 255, 255);
  plscol0(15, 0, 0, 0);
  plscolbg(255, 255, 255);
  plinit();
  plcol0(15);
  plssub(1, 1);
  plenv(w.first_year, w.last_year, w.lower, w.upper, 0, 2);
  const std::string title_text(platform::trim_right(title));
  pllab("Years", normalise == 'y' ? "Standard Normal Deviates" : "Original Data Units",
        title_text.c_str());
  pllsty(1);
  plwidth(1);
  plcol0(1);
  line(n, series);
  plwidth(2);
  plcol0(9);
  line(n, smooth);
  plwidth(2);
  plcol0(15);
  line(n, mean_line);
  plend();
}

}  // namespace welmoth
