// The series plot: one yearly series with its smooth curve and its mean
// line, drawn through PLplot on the screen device, followed by the plot
// options menu on the terminal ([s]ave as colour PostScript, [r]eplot,
// anything else goes on).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "series/plot_page.h"

namespace series {

// The most points one plot holds.
inline constexpr int plot1_capacity = 5000;

// Draws series and smooth curve (their first n values; the years run on from
// first_year) with the title inside the box and the legend lines (each drawn
// only when its first five characters are not all blanks), then shows the
// menu until the user goes on. The texts are used at their fixed widths of
// 20, 20, 60, 36 and 36 characters. The first n values of mean_line receive
// the mean of the series. The pen widths are PLplot's.
// The end of input at the menu, and a count above plot1_capacity or above the
// length of an array, are the run-ending error report.
void plot1(std::span<const float> series, std::span<const float> smooth, int n, int first_year,
           std::string_view x_label, std::string_view y_label, std::string_view title,
           std::span<float> mean_line, std::string_view legend1, std::string_view legend2,
           int series_width, int smooth_width);

// The window plot1 draws in: x from the first to the last year; y the
// extremes of series and smooth curve widened by a whole-number margin of a
// tenth of their range.
PlotWindow plot1_window(std::span<const float> series, std::span<const float> smooth, int n, int first_year);

// The mean line's value: the mean of the first n values of the series,
// summed in single precision in index order.
float plot1_mean(std::span<const float> series, int n);

// The name a plot is saved under: the title (60 characters) without its
// blanks, followed by ".ps", all within 60 characters.
std::string plot1_file_name(std::string_view title);

}  // namespace series
