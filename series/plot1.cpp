#include "series/plot1.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "platform/console.h"
#include "platform/error_report.h"
#include "platform/text.h"
#include "platform/text_out.h"
#include "series/plot_page.h"
#include "series/plplot_calls.h"
#include "series/stringclean.h"

namespace series {

namespace {

constexpr int title_width = 60;

// Kept for the whole run, as the plot's working storage: the year of each
// point (a single-precision value, widened for PLplot's interface) and the
// values of the line being drawn.
double plot_x[plot1_capacity];
double plot_y[plot1_capacity];

// A text at its fixed width, handed to PLplot without its trailing blanks.
template <std::size_t W>
struct PlotText {
  explicit PlotText(std::string_view s) {
    std::memset(c, ' ', W);
    std::memcpy(c, s.data(), std::min(s.size(), W));
    // A legend line whose first five characters are blanks is not drawn,
    // whatever follows them.
    leads_with_text = std::memcmp(c, "     ", std::min<std::size_t>(5, W)) != 0;
    std::size_t end = W;
    while (end > 0 && c[end - 1] == ' ') --end;
    c[end] = '\0';
  }
  char c[W + 1];
  bool leads_with_text;
};

// A whole number from a single-precision value, dropping the fraction;
// values beyond the 32-bit range stop at its ends.
int whole(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

struct Drawing {
  std::span<const float> series, smooth, mean_line;
  int n;
  PlotWindow window;
  PlotText<20> x_label, y_label;
  PlotText<title_width> title;
  PlotText<36> legend1, legend2;
  int series_width, smooth_width;
};

void line(int n, std::span<const float> values) { plot_line(n, plot_x, values, plot_y); }

// One drawing, from the start of PLplot to its end. The device is chosen
// before: the screen device here when to_screen, else the caller's file.
void draw(const Drawing& d, bool to_screen) {
  start_plot_page(to_screen);
  const PlplotCalls& pl = plplot_calls();
  pl.plssub(1, 1);
  pl.plcol0(15);
  pl.plenv(d.window.x_first, d.window.x_last, d.window.bottom, d.window.top, 0, 0);
  pl.plcol0(15);
  pl.plfont(1);
  pl.plwidth(1);
  pl.pllab(d.x_label.c, d.y_label.c, "");
  pl.plmtex("b", -35.5, 0.5, 0.5, d.title.c);
  pl.pllsty(1);
  pl.plcol0(15);
  pl.plwidth(d.series_width);
  line(d.n, d.series);
  pl.plwidth(1);
  if (d.legend1.leads_with_text) pl.plmtex("b", -33.75, 0.06, 0.0, d.legend1.c);
  pl.plcol0(15);
  pl.plwidth(1);
  line(d.n, d.mean_line);
  pl.plcol0(1);
  pl.plwidth(d.smooth_width);
  line(d.n, d.smooth);
  pl.plwidth(1);
  if (d.legend2.leads_with_text) pl.plmtex("b", -33.75, 0.55, 0.0, d.legend2.c);
  pl.plend();
}

}  // namespace

PlotWindow plot1_window(std::span<const float> series, std::span<const float> smooth, int n, int first_year) {
  const auto [smallest, largest] = plot_extremes(series, smooth, n);
  // The margin is a whole number: a tenth of the range, both steps dropping
  // the fraction.
  const float margin = static_cast<float>(whole(largest - smallest) / 10);
  return {plot_year(first_year, 0), plot_year(first_year, n - 1), smallest - margin, largest + margin};
}

float plot1_mean(std::span<const float> series, int n) {
  float sum = 0.0f;
  for (int i = 0; i < n; ++i) sum = sum + series[static_cast<std::size_t>(i)];
  return sum / static_cast<float>(n);
}

std::string plot1_file_name(std::string_view title) {
  std::string name = platform::fixed_text(title, title_width);
  stringclean(name, title_width);
  const std::size_t blank = name.find(' ');
  if (blank != std::string::npos) name.replace(blank, std::string::npos, std::string(".ps").substr(0, title_width - blank));
  return std::string(platform::trim_right(name));
}

void plot1(std::span<const float> series, std::span<const float> smooth, int n, int first_year,
           std::string_view x_label, std::string_view y_label, std::string_view title,
           std::span<float> mean_line, std::string_view legend1, std::string_view legend2,
           int series_width, int smooth_width) {
  const std::size_t count = n > 0 ? static_cast<std::size_t>(n) : 0;
  // No caller passes more than its arrays or our storage hold; refusing is
  // better than drawing from memory that is not the series.
  if (n > plot1_capacity || count > series.size() || count > smooth.size() || count > mean_line.size()) {
    throw platform::ErrorReport("plot1: " + std::to_string(n) + " points, more than a plot holds", "CALL", "*");
  }
  const PlotWindow window = plot1_window(series, smooth, n, first_year);
  plot_years(first_year, n, plot_x);
  std::fill_n(mean_line.begin(), count, plot1_mean(series, n));

  const Drawing d{series, smooth, mean_line, n, window,
                  PlotText<20>(x_label), PlotText<20>(y_label), PlotText<title_width>(title),
                  PlotText<36>(legend1), PlotText<36>(legend2), series_width, smooth_width};
  draw(d, true);
  for (;;) {
    platform::say("(/1x,'|************* plot options menu ***************|')");
    platform::say("(1x,'|-----------------------------------------------|')");
    platform::say("(1x,'|       [s]ave   <[c]ontinue>   [r]eplot        |')");
    platform::say("(1x,'|_______________________________________________|')");
    platform::say("(/1x,' enter option number > ',$)");
    const char answer = platform::read_answer();
    if (answer == 's' || answer == 'S') {
      const std::string name = plot1_file_name(title);
      plplot_calls().plsdev("psc");
      plplot_calls().plsfnam(name.c_str());
      draw(d, false);
    } else if (answer == 'r' || answer == 'R') {
      draw(d, true);
    } else {
      return;
    }
  }
}

}  // namespace series
