/*
 * Draws one series page. plot_window derives the axis bounds from the series and the smooth curve,
 * and plot_years fills the shared x_values with the years. plot1 then sends a fixed sequence of
 * PLplot calls through the table, drawing each line through the file-level buffers.
 */
#include "welmoth/plot1.h"

#include <cmath>
#include <string>

#include "platform/text.h"
#include "series/plot_page.h"
#include "series/plplot_calls.h"

namespace welmoth {

namespace {

// The points handed to PLplot, in its own precision: the years are made in
// single precision and widened, which is exact.
constexpr int max_points = 10000;
double x_values[max_points];
double y_values[max_points];

// x_values must already hold the years from plot_years; y_values is passed as the buffer for the
// values of this line.
void line(int n, std::span<const float> values) { series::plot_line(n, x_values, values, y_values); }

}  // namespace

series::PlotWindow plot_window(std::span<const float> series, std::span<const float> smooth, int n,
                               int first_year, char normalise) {
  const series::PlotExtremes e = series::plot_extremes(series, smooth, n);
  float lower = e.smallest;
  float upper = e.largest;
  // For example, lower -1.5 and upper 2.5 give upper 2.5 and then lower -2.5; lower -3 and upper 1
  // give upper 3 and then lower -3.
  if (normalise == 'y') {
    if (std::fabs(lower) > upper) upper = std::fabs(lower);
    if (upper > std::fabs(lower)) lower = -upper;
  }
  return {series::plot_year(first_year, 0), series::plot_year(first_year, n - 1), lower, upper};
}

void plot1(std::span<const float> series, std::span<const float> smooth,
           std::span<const float> mean_line, int n, int first_year, std::string_view title,
           char normalise) {
  const series::PlotWindow w = plot_window(series, smooth, n, first_year, normalise);
  series::plot_years(first_year, n, x_values);

  series::start_plot_page(true);
  const series::PlplotCalls& pl = series::plplot_calls();
  pl.plcol0(15);
  pl.plssub(1, 1);
  pl.plenv(w.x_first, w.x_last, w.bottom, w.top, 0, 2);
  // Trailing blanks are dropped, so "Nino 3.4            " becomes the title "Nino 3.4".
  const std::string title_text(platform::trim_right(title));
  pl.pllab("Years", normalise == 'y' ? "Standard Normal Deviates" : "Original Data Units", title_text.c_str());
  pl.pllsty(1);
  pl.plwidth(1);
  pl.plcol0(1);
  line(n, series);
  pl.plwidth(2);
  pl.plcol0(9);
  line(n, smooth);
  pl.plwidth(2);
  pl.plcol0(15);
  line(n, mean_line);
  pl.plend();
}

}  // namespace welmoth
