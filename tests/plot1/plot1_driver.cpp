// A test program around plot1: it plots the series of "plots.txt" (beside
// the program) one after another, as a region program would, and says what
// plot1 left in the mean-line array. With PLOT1_RECORD set, the PLplot calls
// are written to "calls.log" instead of being made.
//
// plots.txt, per plot: a line "n first_year series_width smooth_width"; then
// one line each for x label, y label, title, first and second legend line;
// then n series values and n smooth-curve values, free-form.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/run.h"
#include "platform/text_out.h"
#include "series/plot1.h"
#include "series/plot_device.h"
#include "series/plplot_fonts.h"
#include "tests/support/plplot_recorder.h"

namespace {

// PLPLOT_LIB must hold the program's font folder from the start, whichever
// of the three names sets it.
bool fonts_set() {
  const auto is_set = [] {
    const char* v = std::getenv("PLPLOT_LIB");
    return v != nullptr && std::string(v) == PLPLOT_FONT_DIR;
  };
  if (!is_set()) return false;
  setenv("PLPLOT_LIB", "elsewhere", 1);
  plplot_fonts_();
  if (!is_set()) return false;
  setenv("PLPLOT_LIB", "elsewhere", 1);
  PLPLOT_FONTS();
  return is_set();
}

float series_values[series::plot1_capacity];
float smooth_values[series::plot1_capacity];
float mean_line[series::plot1_capacity];

void run() {
  series::check_screen_plot_device();
  if (fonts_set()) {
    platform::say("(1x,'font folder set')");
  } else {
    platform::say("(1x,'font folder NOT set')");
  }
  if (std::getenv("PLOT1_RECORD") != nullptr) test_support::record_plplot_calls("calls.log");
  std::ifstream in("plots.txt");
  std::string header;
  while (std::getline(in, header)) {
    if (header.empty()) continue;
    std::istringstream h(header);
    int n = 0, first_year = 0, series_width = 0, smooth_width = 0;
    h >> n >> first_year >> series_width >> smooth_width;
    std::string texts[5];
    for (auto& t : texts) std::getline(in, t);
    std::vector<float> read;
    std::string token;
    while (static_cast<int>(read.size()) < 2 * n && in >> token) read.push_back(std::strtof(token.c_str(), nullptr));
    if (n > 0) std::getline(in, token);  // the rest of the last line of values
    for (int i = 0; i < n && i < series::plot1_capacity; ++i) {
      series_values[i] = read[static_cast<std::size_t>(i)];
      smooth_values[i] = read[static_cast<std::size_t>(n + i)];
    }
    std::fill(std::begin(mean_line), std::end(mean_line), -1.0f);
    series::plot1(series_values, smooth_values, n, first_year, texts[0], texts[1], texts[2], mean_line, texts[3],
                  texts[4], series_width, smooth_width);
    platform::say("(1x,'mean line',2f12.4)", {mean_line[0], mean_line[1]});
  }
}

}  // namespace

int main(int, char** argv) { return platform::run_program(argv[0], run); }
