// The PLplot operations our plots draw with, as a table that holds PLplot's
// own functions. Both series plots (the region programs' plot1 and
// Welmoth's) call PLplot through it and nowhere else; a test puts recording
// functions in their place to see every call. The types are PLplot's C
// interface spelled in plain C++ (its whole numbers are 32-bit ints, its
// reals doubles), so that only plplot_calls.cpp needs PLplot's header.
#pragma once

#include <string>
#include <vector>

namespace series {

struct PlplotCalls {
  void (*plsdev)(const char* device) = nullptr;
  void (*plsfnam)(const char* file_name) = nullptr;
  void (*plsdidev)(double margin, double aspect, double justify_x, double justify_y) = nullptr;
  void (*plinit)() = nullptr;
  void (*plend)() = nullptr;
  void (*plssub)(int x_pages, int y_pages) = nullptr;
  void (*plscolbg)(int r, int g, int b) = nullptr;
  void (*plscol0)(int colour, int r, int g, int b) = nullptr;
  void (*plcol0)(int colour) = nullptr;
  void (*plwidth)(double width) = nullptr;
  void (*pllsty)(int style) = nullptr;
  void (*plfont)(int font) = nullptr;
  void (*plenv)(double x_min, double x_max, double y_min, double y_max, int just, int axis) = nullptr;
  void (*pllab)(const char* x_label, const char* y_label, const char* title) = nullptr;
  void (*plmtex)(const char* side, double disp, double pos, double just, const char* text) = nullptr;
  void (*plline)(int n, const double* x, const double* y) = nullptr;
};

// PLplot's value for "leave this setting as it is" (PL_NOTSET).
inline constexpr double plplot_not_set = -42.0;

// The table in use; PLplot itself unless a test has replaced it.
PlplotCalls& plplot_calls();

// The keywords of PLplot's devices: all of them, and those PLplot lists as
// writing a file.
struct PlplotDevices {
  std::vector<std::string> all, file_oriented;
};
PlplotDevices plplot_devices();

}  // namespace series
