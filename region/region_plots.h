// The spline dialogue and the two plots of a region: the first statistic
// (Sundrel's mean, Parrack's median) is smoothed and drawn as often as the
// user asks for another spline period; then the second is smoothed and drawn
// once and the third smoothed, all with the period in force.
#pragma once

#include <string>
#include <string_view>

#include "region/statistics_table.h"

namespace region {

// The texts of the plots of a region, each its literal followed by blanks.
struct PlotTexts {
  std::string title;    // 60
  std::string legend1;  // 36
  std::string legend2;  // 36
  std::string xlabel;   // 20
  std::string ylabel;   // 20
};

// The texts of the first plot for the region average file name, the
// normalise answer and the spline period.
PlotTexts first_plot_texts(std::string_view average_name, char normalise, int period);

// Runs the dialogue and both plots; fills the three smooth columns of the
// table and returns the spline period in force.
int smooth_and_plot(StatisticsTable& table, std::string_view average_name, char normalise);

}  // namespace region
