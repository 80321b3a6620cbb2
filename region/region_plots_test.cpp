/*
 * Checks the fixed-width texts that first_plot_texts builds for a region's first plot, once for
 * each kind of normalise answer.
 */
#include "region/region_plots.h"

#include <gtest/gtest.h>

#include <string>

namespace region {
namespace {

// The texts of a region's first plot, column by column.
TEST(RegionTexts, PlotTextsByNormaliseAnswer) {
  const PlotTexts n = first_plot_texts("Spain_AVG.txt", 'n', 10);
  // The title is padded to 60 characters: 21 for the caption, 4 blanks, 13 for the name, then 22
  // blanks.
  EXPECT_EQ(n.title, "Extracted SST Region:    Spain_AVG.txt" + std::string(22, ' '));
  EXPECT_EQ(n.legend1, "  Region Mean DJF SSTs" + std::string(14, ' '));
  // Both legends are 36 wide, and the period sits right-aligned in a four-column field after the
  // colon.
  EXPECT_EQ(n.legend2, "   Spline in Yrs:  10" + std::string(15, ' '));
  EXPECT_EQ(n.xlabel, "Years" + std::string(15, ' '));
  EXPECT_EQ(n.ylabel, "SST Degrees C" + std::string(7, ' '));

  const PlotTexts y = first_plot_texts("Spain_AVG.txt", 'y', 10000);
  EXPECT_EQ(y.legend1, " Mean DJF SST Z-Scores" + std::string(14, ' '));
  // A period of 10000 does not fit the four columns, so the field shows four asterisks.
  EXPECT_EQ(y.legend2, "   Spline in Yrs:****" + std::string(15, ' '));
  EXPECT_EQ(y.ylabel, "Z-Scores" + std::string(12, ' '));

  const PlotTexts x = first_plot_texts("Spain_AVG.txt", 'x', 10);
  // An answer other than n or y leaves the first legend and the y label blank; plot1 never draws a
  // legend whose first five characters are blanks.
  EXPECT_EQ(x.legend1, std::string(36, ' '));
  EXPECT_EQ(x.ylabel, std::string(20, ' '));
}

}  // namespace
}  // namespace region
