// Linked into a test build of a plotting program: before the program's main
// runs, its PLplot calls are given to the recorder, which writes them to the
// file named by PLOT_CALLS ("plot_calls.log" when unset), made at the first
// call. Nothing is drawn.
#include <cstdlib>

#include "tests/support/plplot_recorder.h"

namespace {

[[maybe_unused]] const bool recording = [] {
  const char* name = std::getenv("PLOT_CALLS");
  test_support::record_plplot_calls(name != nullptr && *name != '\0' ? name : "plot_calls.log");
  return true;
}();

}  // namespace
