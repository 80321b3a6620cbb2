/*
 * Checks plot1 by recording its PLplot calls under the null screen device and comparing them line
 * for line. Also checks the bounds from plot_window case by case, including values that are not
 * numbers and years near the ends of int.
 */
#include "welmoth/plot1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "series/plot_device.h"
#include "tests/support/plplot_recorder.h"

namespace welmoth {
namespace {

using Calls = std::vector<std::string>;

TEST(Plot1, DrawsThreeLinesOnOnePageOfTheScreenDevice) {
  // The null device is chosen so that the recorded plsdev names "null" and nothing appears on the
  // screen; the variable is unset at the end of the test.
  setenv("SCREEN_PLOT_DEVICE", "null", 1);
  series::check_screen_plot_device();
  // With no file name the calls are kept in memory only.
  test_support::record_plplot_calls();
  const std::vector<float> series{-1.5f, 2.5f, 0.25f}, smooth{-1, 1, 2}, mean_line{0, 0, 9};
  // The series and smooth curve span -1.5 to 2.5; standardised data mirror this to -2.5 to 2.5, as
  // the plenv line shows, while the 9 in the mean line widens nothing.
  plot1(series, smooth, mean_line, 3, 1901, "Nino 3.4            ", 'y');
  EXPECT_EQ(test_support::recorded_plplot_calls(), (Calls{
                                                       R"(plsdev("null"))",
                                                       "plsdidev(-42, 1.3333333333333333, -42, -42)",
                                                       "plscol0(0, 255, 255, 255)",
                                                       "plscol0(15, 0, 0, 0)",
                                                       "plscolbg(255, 255, 255)",
                                                       "plinit()",
                                                       "plcol0(15)",
                                                       "plssub(1, 1)",
                                                       "plenv(1901, 1903, -2.5, 2.5, 0, 2)",
                                                       R"(pllab("Years", "Standard Normal Deviates", "Nino 3.4"))",
                                                       "pllsty(1)",
                                                       "plwidth(1)",
                                                       "plcol0(1)",
                                                       "plline(3, [1901 1902 1903], [-1.5 2.5 0.25])",
                                                       "plwidth(2)",
                                                       "plcol0(9)",
                                                       "plline(3, [1901 1902 1903], [-1 1 2])",
                                                       "plwidth(2)",
                                                       "plcol0(15)",
                                                       "plline(3, [1901 1902 1903], [0 0 9])",
                                                       "plend()",
                                                   }));
  // Starting the recording again empties the record, so indices 8 and 9 are the plenv and pllab of
  // this second page, after the seven setup calls.
  test_support::record_plplot_calls();
  // With n 2 and 'n', y spans -1.5 to 2.5 without mirroring, and the empty title stays empty.
  plot1(series, smooth, mean_line, 2, 1901, "", 'n');
  const Calls& calls = test_support::recorded_plplot_calls();
  EXPECT_EQ(calls[8], "plenv(1901, 1902, -1.5, 2.5, 0, 2)");
  EXPECT_EQ(calls[9], R"(pllab("Years", "Original Data Units", ""))");
  unsetenv("SCREEN_PLOT_DEVICE");
}

TEST(Plot1, YearsNearTheEndOfTheWholeNumbersDoNotOverflow) {
  setenv("SCREEN_PLOT_DEVICE", "null", 1);
  series::check_screen_plot_device();
  test_support::record_plplot_calls();
  const std::vector<float> values{1, 2, 3};
  // Index 13 is the first plline, the one drawn for the series.
  plot1(values, values, values, 3, std::numeric_limits<int>::max(), "Far", 'n');
  const Calls& calls = test_support::recorded_plplot_calls();
  // 2147483647 and the two years after it are 2^31 in single precision.
  EXPECT_EQ(calls[8], "plenv(2147483648, 2147483648, 1, 3, 0, 2)");
  EXPECT_EQ(calls[13], "plline(3, [2147483648 2147483648 2147483648], [1 2 3])");
  unsetenv("SCREEN_PLOT_DEVICE");
}

TEST(PlotWindow, SpansSeriesAndSmoothCurve) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each case gives the bottom and top it expects; the x bounds are checked for every case from
  // year 1850 and the case's length.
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
    const series::PlotWindow w = plot_window(c.series, c.smooth, n, 1850, c.normalise);
    EXPECT_EQ(w.bottom, c.lower) << c.what;
    EXPECT_EQ(w.top, c.upper) << c.what;
    EXPECT_EQ(w.x_first, 1850.0f) << c.what;
    EXPECT_EQ(w.x_last, static_cast<float>(1850 + n - 1)) << c.what;
  }
}

TEST(PlotWindow, LastYearNearTheEndOfTheWholeNumbers) {
  const std::vector<float> values{0, 0};
  const int last = std::numeric_limits<int>::max();
  EXPECT_EQ(plot_window(values, values, 2, last, 'n').x_last, 2147483648.0f);
  // A last year of int max becomes 2^31 in single precision, the same float as
  // static_cast<float>(last).
  EXPECT_EQ(plot_window(values, values, 2, last - 1, 'n').x_last, static_cast<float>(last));
  // int min is exactly -2^31, so it is kept unchanged in single precision.
  EXPECT_EQ(plot_window(values, values, 2, std::numeric_limits<int>::min(), 'n').x_first, -2147483648.0f);
}

}  // namespace
}  // namespace welmoth
