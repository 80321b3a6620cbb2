// A call that a series routine refuses because it cannot do what is asked
// without reading or writing outside the caller's arrays or its own fixed
// storage (a count above a limit, a window that cannot step, a table too
// small). Every routine in series/ refuses such a call the same way: it
// throws InvalidCall before anything is written, so the caller's data are
// as they were and the caller can report the message. A program that lets
// it through ends with the run-ending error report naming it.
//
// Stops and messages that a routine gives as part of what it does (spline's
// too-long stop, memcof's pause) are its behaviour, not refusals, and stay
// as they are.
#pragma once

#include <stdexcept>
#include <string>

namespace series {

struct InvalidCall : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Throws InvalidCall with "routine: why". The message is built only here,
// so a call that passes its checks allocates nothing for them.
[[noreturn]] inline void refuse(const char* routine, const std::string& why) {
  throw InvalidCall(std::string(routine) + ": " + why);
}

}  // namespace series
