// The PLplot operations the series plot draws with, as a table that holds
// PLplot's own functions. The plot calls PLplot through it by the library's
// names; a test puts recording functions in their place to see every call.
#pragma once

#include <plplot.h>

namespace series {

struct PlplotCalls {
  decltype(&::plsdev) plsdev = &::plsdev;
  decltype(&::plsfnam) plsfnam = &::plsfnam;
  decltype(&::plinit) plinit = &::plinit;
  decltype(&::plend) plend = &::plend;
  decltype(&::plssub) plssub = &::plssub;
  decltype(&::plscolbg) plscolbg = &::plscolbg;
  decltype(&::plscol0) plscol0 = &::plscol0;
  decltype(&::plcol0) plcol0 = &::plcol0;
  decltype(&::plwidth) plwidth = &::plwidth;
  decltype(&::pllsty) pllsty = &::pllsty;
  decltype(&::plfont) plfont = &::plfont;
  decltype(&::plenv) plenv = &::plenv;
  decltype(&::pllab) pllab = &::pllab;
  decltype(&::plmtex) plmtex = &::plmtex;
  decltype(&::plline) plline = &::plline;
};

// The table in use; PLplot itself unless a test has replaced it.
PlplotCalls& plplot_calls();

}  // namespace series
