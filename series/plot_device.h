// The PLplot device our plots draw on the screen with. It is a setting,
// SCREEN_PLOT_DEVICE, checked once when a program starts, before its first
// question, because a device PLplot does not have makes PLplot list its
// devices and read the choice from standard input, and a device that writes
// a file makes it ask for the file's name there: either way PLplot would eat
// the answers meant for the dialogue. So the setting must name one of
// PLplot's devices that does not write a file; a refused setting ends the run
// with the error report before anything is read or written. Blanks around
// the setting are not part of the name.
//
// Unset (or empty), the device is "xwin" when DISPLAY names a display that
// opens, and "null" (nothing drawn; the dialogue and every file still
// written) when DISPLAY is unset or names a display that does not open,
// which then gets one line on standard error, since PLplot's xwin would end
// the run at the first plot. Every device but "null" draws in a window, so
// naming one of them with a display that does not open is refused.
//
// A display that takes the connection but never answers (a stopped server,
// a stuck forwarded connection) would hold the program before its first
// question for as long as the connection lasts, so the display is given a
// couple of seconds and counts as not opening when it has not answered.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "series/plplot_calls.h"

namespace series {

// PLplot's devices that a screen plot may use: all of them but those that
// write a file or draw into a caller's memory, in PLplot's order.
std::vector<std::string> usable_screen_devices(const PlplotDevices& devices);

// What the check decided: the device, and the line for standard error
// (empty when there is nothing to say).
struct ScreenDeviceChoice {
  std::string device;
  std::string notice;
};

// How a display answered when the program tried to open it.
enum class DisplayAnswer { opens, fails, silent };

// How long the start waits for the display to answer.
inline constexpr std::chrono::seconds display_wait{2};

// The rules, apart from the environment: the setting and DISPLAY (null when
// unset), how that display answers (asked only when it matters), and
// PLplot's devices. A refused setting throws platform::ErrorReport.
ScreenDeviceChoice choose_screen_plot_device(const char* setting, const char* display,
                                             const std::function<DisplayAnswer()>& try_display,
                                             const PlplotDevices& devices);

// Tries to open the X display of that name, waiting at most display_wait
// for it (the connection stays open for the run). libX11 is loaded at run
// time, so the programs need no X library to build or to run with other
// devices; without libX11 no display opens.
DisplayAnswer try_x_display(const char* display);

// Decides the screen device from SCREEN_PLOT_DEVICE and DISPLAY and keeps it
// for the run, writing the notice, if any, on standard error. Called at the
// start of every plotting program; a refused setting is the error report.
void check_screen_plot_device();

// The device check_screen_plot_device chose (it runs first if not yet run).
const std::string& screen_plot_device();

}  // namespace series
