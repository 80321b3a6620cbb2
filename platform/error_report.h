// The two ways code anywhere ends a run early: the error report and a stop.
// Both are thrown; run_program (run.h) catches them in the program's main,
// closes every file and only then writes them out, so that these types need
// know nothing of files or the terminal.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// An input or file error, or the end of input, that the program does not
// handle. Reported on standard error, every line beginning "? ":
//   ? Run-time error
//   ? <reason>
//   ? <statement> statement, unit <unit>
struct ErrorReport : std::runtime_error {
  ErrorReport(std::string reason, std::string statement, std::string unit)
      : std::runtime_error(reason), reason(std::move(reason)),
        statement(std::move(statement)), unit(std::move(unit)) {}
  std::string reason;     // e.g. "End of file", or strerror text
  std::string statement;  // "READ", "WRITE", "OPEN", "CLOSE"
  std::string unit;       // "10", or "*" for the terminal
};

// A stop: its message (if any) and a line end go to standard error; status 0.
struct Stop {
  std::string message;
};

[[noreturn]] inline void stop(std::string_view message = {}) { throw Stop{std::string(message)}; }

// The text of the error report, as written on standard error.
std::string report_text(const ErrorReport& e);

}  // namespace platform
