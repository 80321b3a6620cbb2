// PLplot's font folder, set once when a plotting program starts: before the
// main program runs, PLPLOT_LIB is set to the folder built into the program
// (overwriting any value), so PLplot looks there first for its font files.
// plplot_fonts.cpp is compiled into each program with its own folder; the
// three names are one operation, and nothing needs to call it.
#pragma once

extern "C" {
void PLPLOT_fonts();
void plplot_fonts_();
void PLPLOT_FONTS();
}
