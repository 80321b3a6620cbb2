#include "series/plot1.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error_report.h"

namespace {

using series::plot1_file_name;
using series::plot1_mean;
using series::plot1_window;

TEST(Plot1FileName, IsTheTitleWithoutBlanksAndPs) {
  EXPECT_EQ(plot1_file_name("Nino West DJF"), "NinoWestDJF.ps");
  EXPECT_EQ(plot1_file_name("  Gulf   of  Aden  "), "GulfofAden.ps");
  EXPECT_EQ(plot1_file_name(std::string(60, ' ')), ".ps");
  EXPECT_EQ(plot1_file_name(""), ".ps");
}

TEST(Plot1FileName, StaysWithinSixtyCharacters) {
  struct Case {
    int letters;
    std::string suffix;
  };
  // Long titles lose their suffix from the end: the name never grows past 60.
  const Case cases[] = {{57, ".ps"}, {58, ".p"}, {59, "."}, {60, ""}};
  for (const Case& c : cases) {
    std::string letters;
    for (int i = 0; i < c.letters; ++i) letters += static_cast<char>('A' + i % 26);
    std::string title = letters;
    if (c.letters < 60) title.insert(10, std::string(static_cast<std::size_t>(60 - c.letters), ' '));
    ASSERT_EQ(title.size(), 60u);
    EXPECT_EQ(plot1_file_name(title), letters + c.suffix) << c.letters << " letters";
  }
  // Only the first 60 characters of the title count.
  EXPECT_EQ(plot1_file_name(std::string(60, 'x') + "yz"), std::string(60, 'x'));
}

TEST(Plot1Window, MarginIsATenthOfTheRangeInWholeNumbers) {
  struct Case {
    float low, high, margin;
  };
  const Case cases[] = {
      {0.0f, 9.99f, 0.0f},   {0.0f, 10.0f, 1.0f},  {0.0f, 19.99f, 1.0f},
      {-5.0f, 15.0f, 2.0f},  {1.0f, 38.9f, 3.0f},  {0.5f, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    const std::vector<float> series{c.low, c.high, c.low};
    const std::vector<float> smooth{c.low, c.low, c.low};
    const auto w = plot1_window(series, smooth, 3, 1950);
    EXPECT_EQ(w.bottom, c.low - c.margin) << c.low << ".." << c.high;
    EXPECT_EQ(w.top, c.high + c.margin) << c.low << ".." << c.high;
    EXPECT_EQ(w.x_first, 1950.0f);
    EXPECT_EQ(w.x_last, 1952.0f);
  }
}

TEST(Plot1Window, ExtremesComeFromSeriesAndSmoothCurveAndMeanFromTheSeries) {
  const std::vector<float> series{1.0f, 2.0f, 3.0f, 6.0f};
  const std::vector<float> smooth{0.5f, 30.0f, -12.5f, 2.0f};
  const auto w = plot1_window(series, smooth, 4, 1900);
  EXPECT_EQ(w.bottom, -12.5f - 4.0f);
  EXPECT_EQ(w.top, 30.0f + 4.0f);
  EXPECT_EQ(plot1_mean(series, 4), 3.0f);
  // The spline's failure marker is an ordinary value here.
  const std::vector<float> marked{-9998.0f, 1.0f, 1.0f, 1.0f};
  EXPECT_EQ(plot1_window(series, marked, 4, 1900).bottom, -9998.0f - 1000.0f);
}

TEST(Plot1Window, MeanIsSummedInSinglePrecisionInOrder) {
  // 1e8 + 1 + 1 + ... loses every 1 in single precision.
  std::vector<float> series(5, 1.0f);
  series[0] = 1.0e8f;
  EXPECT_EQ(plot1_mean(series, 5), 1.0e8f / 5.0f);
}

TEST(Plot1Window, NotANumberIsNeverAnExtremeButSpoilsTheMean) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> series{2.0f, nan, 14.0f};
  const std::vector<float> smooth{3.0f, 4.0f, nan};
  const auto w = plot1_window(series, smooth, 3, 1);
  EXPECT_EQ(w.bottom, 2.0f - 1.0f);
  EXPECT_EQ(w.top, 14.0f + 1.0f);
  EXPECT_TRUE(std::isnan(plot1_mean(series, 3)));
  // All values not a number: the window of an empty series.
  const std::vector<float> nans{nan, nan};
  const auto all = plot1_window(nans, nans, 2, 1);
  EXPECT_EQ(all.bottom, 120000.0f);
  EXPECT_EQ(all.top, -120000.0f);
}

TEST(Plot1Window, EmptyAndOutlyingSeriesKeepTheStartingExtremes) {
  // No values: the extremes keep their start values and both axes turn round.
  const std::vector<float> none;
  const auto w = plot1_window(none, none, 0, 1901);
  EXPECT_EQ(w.bottom, 120000.0f);
  EXPECT_EQ(w.top, -120000.0f);
  EXPECT_EQ(w.x_first, 1901.0f);
  EXPECT_EQ(w.x_last, 1900.0f);
  // All values above 100000: the bottom stays at 100000 less the margin.
  const std::vector<float> high{150000.0f, 160000.0f};
  const auto h = plot1_window(high, high, 2, 1);
  EXPECT_EQ(h.bottom, 100000.0f - 6000.0f);
  EXPECT_EQ(h.top, 160000.0f + 6000.0f);
}

TEST(Plot1Window, YearsNearTheEndOfTheWholeNumbers) {
  // The last year is past the 32-bit range; in single precision it is 2^31.
  const std::vector<float> values{0.0f, 1.0f};
  const auto w = plot1_window(values, values, 2, std::numeric_limits<int>::max());
  EXPECT_EQ(w.x_first, 2147483648.0f);
  EXPECT_EQ(w.x_last, 2147483648.0f);
  const auto low = plot1_window(values, values, 0, std::numeric_limits<int>::min());
  EXPECT_EQ(low.x_first, -2147483648.0f);
  EXPECT_EQ(low.x_last, -2147483648.0f);  // n = 0: the year before the first
}

TEST(Plot1, RefusesMoreValuesThanItHolds) {
  std::vector<float> values(series::plot1_capacity + 1, 1.0f);
  const auto call = [&](int n, std::size_t mean_size) {
    std::vector<float> mean(mean_size);
    series::plot1(values, values, n, 1, "x", "y", "t", mean, "", "", 1, 1);
  };
  EXPECT_THROW(call(series::plot1_capacity + 1, values.size()), platform::ErrorReport);
  EXPECT_THROW(call(10, 9), platform::ErrorReport);  // mean-line array too short
}

}  // namespace
