#include "region/region_plots.h"

#include <limits>
#include <utility>

#include "platform/console.h"
#include "platform/fields.h"
#include "platform/text.h"
#include "platform/text_out.h"
#include "series/plot1.h"
#include "series/spline.h"

namespace region {

using platform::fixed_text;
using platform::say;

namespace {

// Smooths column `from` into column `to`. Rows the spline does not set (it
// sets only a marker in the first row of a series shorter than four values)
// hold NaN rather than what an earlier region left there.
void smooth(StatisticsTable& t, Column from, Column to, int period) {
  for (float& v : t.col(to)) v = std::numeric_limits<float>::quiet_NaN();
  float smoothing_parameter = 0.0f;
  series::spline<series::region_spline_limit>(t.rows, std::as_const(t).all(from), t.all(to),
                                              smoothing_parameter, period);
}

void draw(const StatisticsTable& t, Column series_column, Column smooth_column, const PlotTexts& x) {
  // The plot's mean line: it fills it, nothing here reads it.
  static float mean_line[max_years];
  // The plot counts years in 32 bits; a first year past that range reaches
  // it wrapped.
  const auto first_year = static_cast<int>(t.first_year);
  series::plot1(t.all(series_column), t.all(smooth_column), t.rows, first_year, x.xlabel,
                x.ylabel, x.title, mean_line, x.legend1, x.legend2, 1, 2);
}

// A whole number of 5 or more; anything else asks again.
int ask_first_period() {
  for (;;) {
    int period = 0;
    // "scPDSI" in both programs: their own text, kept as their users know it.
    say("(/1x,'For plotting the regional scPDSI, what'/1x,'spline smoothing in years do you "
        "want?',t45,'==> ',$)");
    if (platform::read_answer_values({period}) == platform::ReadStatus::ok && period >= 5) {
      return period;
    }
  }
}

// Asks whether to smooth and draw the mean again: returns the new period,
// or 0 when the user goes on. A new level below 5 is refused and the
// question comes back; "/" keeps the period in force.
int ask_new_period(int in_force) {
  for (;;) {
    say("(/1x,'Want a different spline smoothing? y/<n>',t45,'==> ',$)");
    const char answer = platform::read_answer();
    if (answer == ' ' || answer == 'n' || answer == 'N') return 0;
    int level = in_force;
    for (;;) {
      say("(/1x,'Enter your new level of spline smoothing',t45,'==> ',$)");
      if (platform::read_answer_values({level}) == platform::ReadStatus::ok) break;
      level = in_force;
    }
    if (level >= 5) return level;
  }
}

}  // namespace

// The sea-surface temperature labels serve both programs, Parrack's drought
// regions included: their own texts, kept as their users know them.
PlotTexts first_plot_texts(std::string_view average_name, char normalise, int period) {
  PlotTexts x;
  x.title = fixed_text("Extracted SST Region: ", 25) + fixed_text(average_name, 35);
  x.legend1 = fixed_text(normalise == 'n'   ? "  Region Mean DJF SSTs"
                         : normalise == 'y' ? " Mean DJF SST Z-Scores"
                                            : "",
                         36);
  x.legend2 = fixed_text("   Spline in Yrs:", 36);
  platform::put_integer(x.legend2.data() + 17, 4, period);
  x.xlabel = fixed_text("Years", 20);
  x.ylabel = fixed_text(normalise == 'n' ? "SST Degrees C" : normalise == 'y' ? "Z-Scores" : "", 20);
  return x;
}

int smooth_and_plot(StatisticsTable& t, std::string_view average_name, char normalise) {
  int period = ask_first_period();
  PlotTexts texts;
  for (;;) {
    smooth(t, Column::first, Column::first_smooth, period);
    texts = first_plot_texts(average_name, normalise, period);
    draw(t, Column::first, Column::first_smooth, texts);
    const int next = ask_new_period(period);
    if (next == 0) break;
    period = next;
  }
  // The second plot keeps the first plot's title, labels and period line.
  // "DFJ", not "DJF": the programs' own legend, kept as their users know it.
  texts.legend1 = fixed_text(" DFJ Nino3.4 SST Std Dev", 36);
  smooth(t, Column::second, Column::second_smooth, period);
  draw(t, Column::second, Column::second_smooth, texts);
  smooth(t, Column::third, Column::third_smooth, period);
  return period;
}

}  // namespace region
