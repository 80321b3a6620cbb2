// A call that a series routine refuses because it cannot do what is asked
// without reading or writing outside the caller's arrays or its own fixed
// storage (a count above a limit, a window that cannot step, a table too
// small). Thrown before anything is written, so the caller's data are as
// they were and the caller can report the message.
#pragma once

#include <stdexcept>

namespace series {

struct InvalidCall : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

}  // namespace series
