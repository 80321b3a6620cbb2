// The fixed texts of a region: the statistics table header and the plot
// texts, column by column.
#include <gtest/gtest.h>

#include "region/region_files.h"
#include "region/region_plots.h"

namespace region {
namespace {

// The period goes right-aligned into the three blanks before each of yrmn, yrsg and yrse; the
// blank in front of each field stays, so 10 becomes "  10yrmn" and 5 becomes "   5yrmn".
TEST(RegionTexts, StatisticsHeaderCarriesThePeriodThreeTimes) {
  const char* sundrel = " year   ncnt    mean   sigma   sderr    yrmn    yrsg    yrse";
  EXPECT_EQ(statistics_header(sundrel, 10),
            " year   ncnt    mean   sigma   sderr  10yrmn  10yrsg  10yrse");
  EXPECT_EQ(statistics_header(sundrel, 5),
            " year   ncnt    mean   sigma   sderr   5yrmn   5yrsg   5yrse");
  // A period of 1000 needs four digits, which does not fit the three columns, so each field shows
  // three asterisks.
  EXPECT_EQ(statistics_header(sundrel, 1000),
            " year   ncnt    mean   sigma   sderr ***yrmn ***yrsg ***yrse");
}

// These are the same expectations as the first-plot test: the title is 60 wide, each legend 36 and
// each label 20, always filled out with blanks.
TEST(RegionTexts, PlotTextsByNormaliseAnswer) {
  const PlotTexts n = first_plot_texts("Spain_AVG.txt", 'n', 10);
  EXPECT_EQ(n.title, "Extracted SST Region:    Spain_AVG.txt" + std::string(22, ' '));
  EXPECT_EQ(n.legend1, "  Region Mean DJF SSTs" + std::string(14, ' '));
  EXPECT_EQ(n.legend2, "   Spline in Yrs:  10" + std::string(15, ' '));
  EXPECT_EQ(n.xlabel, "Years" + std::string(15, ' '));
  EXPECT_EQ(n.ylabel, "SST Degrees C" + std::string(7, ' '));

  const PlotTexts y = first_plot_texts("Spain_AVG.txt", 'y', 10000);
  EXPECT_EQ(y.legend1, " Mean DJF SST Z-Scores" + std::string(14, ' '));
  EXPECT_EQ(y.legend2, "   Spline in Yrs:****" + std::string(15, ' '));
  EXPECT_EQ(y.ylabel, "Z-Scores" + std::string(12, ' '));

  const PlotTexts x = first_plot_texts("Spain_AVG.txt", 'x', 10);
  EXPECT_EQ(x.legend1, std::string(36, ' '));
  EXPECT_EQ(x.ylabel, std::string(20, ' '));
}

}  // namespace
}  // namespace region
