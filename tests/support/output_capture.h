// Standard output and standard error caught while a piece of code runs, as
// a plain call or as a whole program run.
#pragma once

#include <functional>
#include <string>

namespace test_support {

// The texts a piece of code wrote on standard output and standard error.
struct Output {
  std::string out, err;
};

// Runs `body` with descriptors 1 and 2 sent to files, so that what is
// written through the C streams and straight to the descriptors is caught
// alike, and gives both texts. The descriptors are put back however `body`
// ends.
Output capture_output(const std::function<void()>& body);

// What a program run left: its exit status and both texts.
struct RunResult {
  int status;
  std::string out, err;
};

// Runs `body` as a program would run, with standard output and standard
// error caught. The run enters the program's folder, so the test's own
// working folder is put back after it.
RunResult run_as_program(const std::function<void()>& body);

}  // namespace test_support
