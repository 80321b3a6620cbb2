// The PLplot device that draws on the screen. The programs were written for
// a one-window device that waits for a key after each page; here the device
// is a setting: SCREEN_PLOT_DEVICE names it, and without it we use "xwin"
// where a display is set (DISPLAY) and "null" where there is none, so that a
// run without a screen still completes its dialogue and writes every file.
#pragma once

#include <string>

namespace series {

std::string screen_plot_device();

}  // namespace series
