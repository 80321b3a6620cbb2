// Welmoth: smooths a range of the columns of a table of yearly series with
// the smoothing spline, writes every series with its smooth curve, residuals
// and mean line to the spline results file, and plots each one on request.
#include <string>

#include "platform/console.h"
#include "platform/line_reader.h"
#include "platform/run.h"
#include "platform/text_file.h"
#include "welmoth/plot1.h"
#include "welmoth/rdtabdat.h"
#include "welmoth/series_table.h"
#include "welmoth/smoothing.h"

namespace {

using namespace welmoth;
using platform::say;

// The table as the reader leaves it: series j in column j, rows 0 up to its
// year count from its first year on.
SeriesTable table;
int column_count = 0;
float flag = 0.0f;
std::string names[column_capacity];
int first_years[column_capacity];
int last_years[column_capacity];
int year_counts[column_capacity];

// The answers.
int period = 0;
char normalise = ' ';
char range = ' ';
int start_column = 0;
int end_column = 0;

// Working lists of one series.
float values[row_capacity];  // trimmed, then standardised or filled ("unfilt")
float smooth[row_capacity];
float mean_line[row_capacity];
float span_values[row_capacity];
float span_smooth[row_capacity];

platform::LineReader table_file;
platform::TextOut results;

// A yes/no answer: its first character, with Y and N taken as y and n.
char ask_yes_no(platform::FormatText prompt) {
  say(prompt);
  const char answer = platform::read_answer();
  if (answer == 'Y') return 'y';
  if (answer == 'N') return 'n';
  return answer;
}

// Series j: trimmed, standardised or filled, smoothed, written and plotted.
void smooth_column(int j) {
  const int m = year_counts[j];
  const int f = first_years[j];
  const SmoothedSeries s = smooth_series(table.column(j).first(m), flag, normalise, period,
                                         values, smooth, mean_line);
  if (s.n > 0) {
    first_years[j] = f + s.leading;
    last_years[j] -= s.trailing;
  }
  year_counts[j] = s.n;

  results.write("(/1x,'Input series is: ',a)", {names[j]});
  results.write("(' year      unfilt      spline      resids        mean')");
  const platform::Format& row = platform::format("(i5,4f12.3)");
  for (int k = 0; k < s.n; ++k) {
    const float residual = values[k] - smooth[k];
    results.write(row, {first_years[j] + k, values[k], smooth[k], residual, mean_line[k]});
  }

  if (s.n == 0) return;
  if (range == 'n') {
    plot1(row_capacity, values, smooth, mean_line, s.n, first_years[j], names[j], normalise);
  } else if (range == 'y') {
    spread_over_span(s, values, smooth, span_values, span_smooth, mean_line);
    plot1(row_capacity, span_values, span_smooth, mean_line, m, f, names[j], normalise);
  }
}

void welmoth_main() {
  say("(/1x,'Enter the input file (/ to exit)',t45,'==> ',$)");
  const std::string input = platform::read_line();
  if (!input.empty() && input.front() == '/') platform::stop();
  table_file.open(14, platform::file_name(input));

  say("(1x,'Enter the output file',t45,'==> ',$)");
  results.open(15, platform::file_name(platform::read_line()));

  rdtabdat(table_file, row_capacity, column_capacity, table, first_years, last_years,
           year_counts, column_count, names, flag);
  table_file.close();

  say("(/1x,'Enter the 50% frequency response cutoff',t45,'==> ',$)");
  platform::read_answer_values_or_fail({period});
  normalise = ask_yes_no("(1x,'Normalize the input data first? y/n',t45,'==> ',$)");
  range = ask_yes_no("(1x,'Maximum x-axis range for all plots? y/n',t45,'==> ',$)");

  do {
    say("(1x,'What column to start? Range 1 - ',i4,t45,'==> ',$)", {column_count});
    platform::read_answer_values_or_fail({start_column});
  } while (start_column < 1 || start_column > column_count);
  do {
    say("(1x,'What column to end?   Range 1 - ',i4,t45,'==> ',$)", {column_count});
    platform::read_answer_values_or_fail({end_column});
  } while (end_column < 1 || end_column > column_count || end_column < start_column);

  for (int j = start_column; j <= end_column; ++j) smooth_column(j - 1);

  results.close();
  platform::stop();
}

}  // namespace

int main(int, char** argv) { return platform::run_program(argv[0], welmoth_main); }
