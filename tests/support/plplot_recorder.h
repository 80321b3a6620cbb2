// Puts recording functions into the PLplot table in place of PLplot's, so
// that a test sees every call a plot makes, in order, with its arguments.
// Each call becomes one line such as `plcol0(15)`, `pllab("Year", "sd", "")`
// or `plline(2, [1950 1951], [7.5 7])`, numbers written exactly (shortest
// form that reads back to the same double).
#pragma once

#include <string>
#include <vector>

namespace test_support {

// Starts recording afresh: the record is emptied, and from now on every call
// is added to it and, when file_name is not empty, written to that file (made
// at the first call, so a run that draws nothing leaves no file).
void record_plplot_calls(const std::string& file_name = {});

// The calls recorded since record_plplot_calls.
const std::vector<std::string>& recorded_plplot_calls();

}  // namespace test_support
