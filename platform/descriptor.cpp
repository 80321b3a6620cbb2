/*
 * Writes as a blocking descriptor would: a full non-blocking pipe is waited on with poll, then the
 * write is retried.
 */
#include "platform/descriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool only_not_ready(int err) { return err == EAGAIN || err == EWOULDBLOCK; }

void wait_until_ready(int fd, short events) {
  pollfd p{fd, events, 0};
  ::poll(&p, 1, -1);
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && only_not_ready(errno)) {
      wait_until_ready(fd, POLLOUT);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // Any other error, or nothing written, gives up with the rest of the text unwritten.
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace platform
