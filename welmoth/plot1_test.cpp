#include "welmoth/plot1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

// This test program stands in for PLplot: its own definitions of the
// operations plot1 uses take the place of the library's, and record each
// call with its arguments.
namespace {
std::vector<std::string> calls;
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

extern "C" {
void c_plsdev(const char* d) { calls.push_back("plsdev " + std::string(d)); }
void c_plscol0(std::int32_t i, std::int32_t r, std::int32_t g, std::int32_t b) {
  calls.push_back("plscol0 " + num(i) + " " + num(r) + " " + num(g) + " " + num(b));
}
void c_plscolbg(std::int32_t r, std::int32_t g, std::int32_t b) {
  calls.push_back("plscolbg " + num(r) + " " + num(g) + " " + num(b));
}
void c_plinit() { calls.push_back("plinit"); }
void c_plcol0(std::int32_t i) { calls.push_back("plcol0 " + num(i)); }
void c_plssub(std::int32_t x, std::int32_t y) { calls.push_back("plssub " + num(x) + " " + num(y)); }
void c_plenv(double x0, double x1, double y0, double y1, std::int32_t just, std::int32_t axis) {
  calls.push_back("plenv " + num(x0) + " " + num(x1) + " " + num(y0) + " " + num(y1) + " " +
                  num(just) + " " + num(axis));
}
void c_pllab(const char* x, const char* y, const char* t) {
  calls.push_back("pllab [" + std::string(x) + "] [" + y + "] [" + t + "]");
}
void c_pllsty(std::int32_t l) { calls.push_back("pllsty " + num(l)); }
void c_plwidth(double w) { calls.push_back("plwidth " + num(w)); }
void c_plline(std::int32_t n, const double* x, const double* y) {
  std::string s("plline ");
  s += num(n);
  for (int k = 0; k < n; ++k) s.append(" ").append(num(x[k])).append(":").append(num(y[k]));
  calls.push_back(s);
}
void c_plend() { calls.push_back("plend"); }
}

namespace welmoth {
namespace {

TEST(Plot1, DrawsThreeLinesOnOnePageOfTheScreenDevice) {
  setenv("SCREEN_PLOT_DEVICE", "somedevice", 1);
  const std::vector<float> series{-1.5f, 2.5f, 0.25f}, smooth{-1, 1, 2}, mean_line{0, 0, 9};
  calls.clear();
  plot1(2500, series, smooth, mean_line, 3, 1901, "Nino 3.4            ", 'y');
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "plsdev somedevice",
                       "plscol0 0 255 255 255",
                       "plscol0 15 0 0 0",
                       "plscolbg 255 255 255",
                       "plinit",
                       "plcol0 15",
                       "plssub 1 1",
                       "plenv 1901 1903 -2.5 2.5 0 2",
                       "pllab [Years] [Standard Normal Deviates] [Nino 3.4]",
                       "pllsty 1",
                       "plwidth 1",
                       "plcol0 1",
                       "plline 3 1901:-1.5 1902:2.5 1903:0.25",
                       "plwidth 2",
                       "plcol0 9",
                       "plline 3 1901:-1 1902:1 1903:2",
                       "plwidth 2",
                       "plcol0 15",
                       "plline 3 1901:0 1902:0 1903:9",
                       "plend",
                   }));
  calls.clear();
  plot1(2500, series, smooth, mean_line, 2, 1901, "", 'n');
  EXPECT_EQ(calls[7], "plenv 1901 1902 -1.5 2.5 0 2");
  EXPECT_EQ(calls[8], "pllab [Years] [Original Data Units] []");
  unsetenv("SCREEN_PLOT_DEVICE");
}

TEST(PlotWindow, SpansSeriesAndSmoothCurve) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    std::vector<float> series, smooth;
    char normalise;
    float lower, upper;
  } cases[] = {
      {"both lines", {1, 5, 3}, {2, 0.5f, 4}, 'n', 0.5f, 5},
      {"standardised, lower smaller", {-1.5f, 2.5f}, {0, 0}, 'y', -2.5f, 2.5f},
      {"standardised, upper smaller", {-3, 1}, {0, 0}, 'y', -3, 3},
      {"only lower case y is standardised", {-3, 1}, {0, 0}, 'Y', -3, 1},
      {"spline marker", {1, 2, 3}, {-9998, nan, nan}, 'n', -9998, 3},
      {"not a number changes nothing", {nan, 2, 3}, {1, nan, 2}, ' ', 1, 3},
      {"wholly above the start bounds", {200000, 300000}, {250000, 250000}, 'n', 100000, 300000},
      {"wholly below the start bounds", {-200000}, {-300000}, 'n', -300000, -100000},
      // Standardising a series with sd 0 gives no number at all: the start
      // bounds are mirrored into an empty range.
      {"nothing but not-a-number", {nan, nan}, {nan, nan}, 'y', 100000, 100000},
  };
  for (const auto& c : cases) {
    const int n = static_cast<int>(c.series.size());
    const PlotWindow w = plot_window(c.series, c.smooth, n, 1850, c.normalise);
    EXPECT_EQ(w.lower, c.lower) << c.what;
    EXPECT_EQ(w.upper, c.upper) << c.what;
    EXPECT_EQ(w.first_year, 1850.0f) << c.what;
    EXPECT_EQ(w.last_year, static_cast<float>(1850 + n - 1)) << c.what;
  }
}

}  // namespace
}  // namespace welmoth
