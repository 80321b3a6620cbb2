#include "series/plplot_fonts.h"

#include <cstdlib>

#ifndef PLPLOT_FONT_DIR
#error "PLPLOT_FONT_DIR must name the program's PLplot font folder"
#endif

extern "C" {

void PLPLOT_fonts() {
  // A failure leaves PLplot to look for its fonts as it would without us.
  (void)setenv("PLPLOT_LIB", PLPLOT_FONT_DIR, 1);
}

void plplot_fonts_() { PLPLOT_fonts(); }

void PLPLOT_FONTS() { PLPLOT_fonts(); }

}  // extern "C"

namespace {

// Runs at program start, before main.
[[maybe_unused]] const bool fonts_set = (PLPLOT_fonts(), true);

}  // namespace
