// Welmoth's own series plot: one page on the screen device with the series
// (red), its smooth curve (blue) and its mean line (black) against the
// years, the series name as the title. No legend, no menu, no save.
#pragma once

#include <span>
#include <string_view>

#include "series/plot_page.h"

namespace welmoth {

// The window plot1 draws in: x over the years of the points, y over the
// series and the smooth curve, in single precision. The y bounds start at
// 100000 (bottom) and -100000 (top) and move only to values beyond them, so
// values that are not numbers change nothing. Standardised data (normalise
// 'y') get a y range symmetric about 0.
series::PlotWindow plot_window(std::span<const float> series, std::span<const float> smooth, int n,
                               int first_year, char normalise);

// Draws the first n values of the three lines, the first one in year
// first_year. The y range spans the series and the smooth curve (not the
// mean line); for standardised data (normalise 'y') it is made symmetric
// about 0 and the y axis is labelled in standard normal deviates. n is at
// most 10000 (a series has at most row_capacity years). Every call starts
// PLplot and ends it again.
void plot1(std::span<const float> series, std::span<const float> smooth,
           std::span<const float> mean_line, int n, int first_year, std::string_view title,
           char normalise);

}  // namespace welmoth
