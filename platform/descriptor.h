// Reading and writing a descriptor as a blocking one would, whatever mode
// it was left in: whoever started the program may have left standard input
// or output non-blocking (some launchers do, and so does a program that
// crashed in the same terminal). A pipe that is full, or empty, then only
// needs time: the caller waits until it is ready and goes on.
#pragma once

#include <string_view>

namespace platform {

// True when `err` (an errno) means only that a non-blocking descriptor is
// not ready yet.
bool only_not_ready(int err);

// Waits until `fd` is ready for `events` (POLLIN or POLLOUT), or a signal
// comes in, or the descriptor fails, which the next read or write reports.
void wait_until_ready(int fd, short events);

// Writes all of `text` to `fd`, waiting on a full pipe; gives up at the
// first error, for text that has nowhere else to report it: the error
// report, and a signal handler's write-out to a regular file (it calls
// nothing but write(2) and poll(2), so it is async-signal-safe).
void write_all(int fd, std::string_view text);

}  // namespace platform
