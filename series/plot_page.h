// What the two series plots (the region programs' plot1 and Welmoth's own)
// do alike: start PLplot on a page, compute the year of each point and the
// extremes of the lines, and hand single-precision lines to PLplot, which
// draws in double precision. Each plot keeps its own routine for the rest.
#pragma once

#include <span>

namespace series {

// Starts PLplot for one drawing. On the screen (to_screen) the device is the
// one chosen at start (plot_device.h), and the picture is drawn in a centred
// area in the 4:3 proportions of the saved PostScript page: the texts are
// placed in character heights, and PLplot's character height follows the
// page's width plus height, so on a window of another shape the legend and
// title would move against the box, onto its frame or out of the window.
// Otherwise the caller has chosen the device and its file, and the page is
// PLplot's own.
// Then colour 0 is white, colour 15 black, the background white, and PLplot
// starts.
void start_plot_page(bool to_screen);

// The year of point k of a series whose first point is in first_year, in
// single precision. The sum is made in 64 bits: no year overflows.
float plot_year(int first_year, int k);

// The years of the first n points, widened for PLplot.
void plot_years(int first_year, int n, std::span<double> years);

// The window a plot is drawn in, as PLplot's plenv takes it: x from the year
// of the first point to the year of the last, y from bottom to top. Each
// plot sets its own y range from the extremes below.
struct PlotWindow {
  float x_first, x_last, bottom, top;
};

// The extremes of series and smooth curve over their first n values. They
// start at -100000 (largest) and 100000 (smallest) and move, in the order
// series then smooth curve for each point, only to values strictly beyond
// them, so a value that is not a number never becomes an extreme.
struct PlotExtremes {
  float smallest, largest;
};
PlotExtremes plot_extremes(std::span<const float> series, std::span<const float> smooth, int n);

// Draws the first n values as one line against the years, widening them
// into the working storage `widened` (at least n long).
void plot_line(int n, std::span<const double> years, std::span<const float> values, std::span<double> widened);

}  // namespace series
