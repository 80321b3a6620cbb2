// Welmoth: smooths a range of the columns of a table of yearly series with
// the smoothing spline, writes every series with its smooth curve, residuals
// and mean line to the spline results file, and plots each one on request.
#include <string>

#include "platform/console.h"
#include "platform/error_report.h"
#include "platform/line_reader.h"
#include "platform/run.h"
#include "platform/text.h"
#include "platform/text_out.h"
#include "series/plot_device.h"
#include "welmoth/plot1.h"
#include "welmoth/rdtabdat.h"
#include "welmoth/series_table.h"
#include "welmoth/smoothing.h"

namespace {

using namespace welmoth;
using platform::say;

// The units the series table file is read on and the results are written on.
constexpr int table_unit = 14;
constexpr int results_unit = 15;

// What the run reads and is told before the first series: the table as the
// reader leaves it (series j in column j, rows 0 up to its year count from
// its first year on) and the answers. Kept in static storage, zero at
// start, where the lists' pages that the table does not reach stay
// untouched; the lists therefore have no initialisers of their own.
struct RunInputs {
  explicit RunInputs(SeriesTable& t) : table(t) {}

  SeriesTable& table;  // in static storage: the full table is 180 MB
  int column_count = 0;
  float flag = 0.0f;
  std::string names[column_capacity];
  int first_years[column_capacity];
  int last_years[column_capacity];
  int year_counts[column_capacity];

  int period = 0;
  char normalise = ' ';
  char range = ' ';
  int start_column = 0;
  int end_column = 0;
};

// The working lists of the series being smoothed, used again for each one.
struct SeriesWork {
  float values[row_capacity] = {};  // trimmed, then standardised or filled ("unfilt")
  float smooth[row_capacity] = {};
  float mean_line[row_capacity] = {};
  float span_values[row_capacity] = {};
  float span_smooth[row_capacity] = {};
};

// A yes/no answer: its first character, with Y and N taken as y and n.
char ask_yes_no(platform::FormatText prompt) {
  say(prompt);
  const char answer = platform::read_answer();
  if (answer == 'Y') return 'y';
  if (answer == 'N') return 'n';
  return answer;
}

// Series j: trimmed, standardised or filled, smoothed, written and plotted.
void smooth_column(const RunInputs& in, int j, SeriesWork& w, platform::TextOut& results) {
  const int m = in.year_counts[j];
  const int f = in.first_years[j];
  // The reader takes a series' years from the year column, so a file whose
  // years jump can give a series more years than a column has rows; the
  // working lists have no room for it.
  if (m > row_capacity) {
    throw platform::ErrorReport("Series " + std::string(platform::trim(in.names[j])) +
                                    " spans more than " + std::to_string(row_capacity) + " years",
                                "READ", std::to_string(table_unit));
  }
  const SmoothedSeries s = smooth_series(in.table.column(j).first(m), in.flag, in.normalise,
                                         in.period, w.values, w.smooth, w.mean_line);
  const int first_year = s.n > 0 ? f + s.leading : f;

  results.write("(/1x,'Input series is: ',a)", {in.names[j]});
  results.write("(' year      unfilt      spline      resids        mean')");
  const platform::Format& row = platform::format("(i5,4f12.3)");
  for (int k = 0; k < s.n; ++k) {
    const float residual = w.values[k] - w.smooth[k];
    results.write(row, {first_year + k, w.values[k], w.smooth[k], residual, w.mean_line[k]});
  }

  if (s.n == 0) return;
  if (in.range == 'n') {
    plot1(w.values, w.smooth, w.mean_line, s.n, first_year, in.names[j], in.normalise);
  } else if (in.range == 'y') {
    spread_over_span(s, w.values, w.smooth, w.span_values, w.span_smooth, w.mean_line);
    plot1(w.span_values, w.span_smooth, w.mean_line, m, f, in.names[j], in.normalise);
  }
}

void welmoth_program() {
  series::check_screen_plot_device();
  static SeriesTable table;
  static RunInputs in(table);
  platform::LineReader table_file;
  platform::TextOut results;

  say("(/1x,'Enter the input file (/ to exit)',t45,'==> ',$)");
  const std::string input = platform::read_line();
  if (!input.empty() && input.front() == '/') platform::stop();
  table_file.open(table_unit, platform::file_name(input));

  say("(1x,'Enter the output file',t45,'==> ',$)");
  results.open(results_unit, platform::file_name(platform::read_line()));

  rdtabdat(table_file, row_capacity, column_capacity, in.table, in.first_years, in.last_years,
           in.year_counts, in.column_count, in.names, in.flag);
  table_file.close();

  say("(/1x,'Enter the 50% frequency response cutoff',t45,'==> ',$)");
  platform::read_answer_values_or_fail({in.period});
  in.normalise = ask_yes_no("(1x,'Normalize the input data first? y/n',t45,'==> ',$)");
  in.range = ask_yes_no("(1x,'Maximum x-axis range for all plots? y/n',t45,'==> ',$)");

  do {
    say("(1x,'What column to start? Range 1 - ',i4,t45,'==> ',$)", {in.column_count});
    platform::read_answer_values_or_fail({in.start_column});
  } while (in.start_column < 1 || in.start_column > in.column_count);
  do {
    say("(1x,'What column to end?   Range 1 - ',i4,t45,'==> ',$)", {in.column_count});
    platform::read_answer_values_or_fail({in.end_column});
  } while (in.end_column < 1 || in.end_column > in.column_count ||
           in.end_column < in.start_column);

  static SeriesWork work;
  for (int j = in.start_column; j <= in.end_column; ++j) smooth_column(in, j - 1, work, results);

  results.close();
  platform::stop();
}

}  // namespace

int main(int, char** argv) { return platform::run_program(argv[0], welmoth_program); }
