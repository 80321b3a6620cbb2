#include "platform/line_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/descriptor.h"
#include "platform/error_report.h"

namespace platform {

namespace {
constexpr std::size_t kChunk = 1 << 20;
}

LineReader::~LineReader() { close(); }

LineReader& LineReader::standard_input() {
  static LineReader in;
  if (in.fd_ < 0 && !in.memory_ && !in.at_end_) in.fd_ = 0;  // its unit is "*" already
  return in;
}

std::optional<std::string> LineReader::try_open(int unit, std::string_view name) {
  close();
  const std::string path(name);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  // A folder opens, but holds no lines: refuse it as a file that will not open.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return std::string(std::strerror(EISDIR));
  }
  fd_ = fd;
  unit_ = std::to_string(unit);
  at_end_ = false;
  memory_ = false;
  buf_.clear();
  start_ = 0;
  return std::nullopt;
}

void LineReader::open(int unit, std::string_view name) {
  if (auto err = try_open(unit, name)) throw ErrorReport(*err, "OPEN", std::to_string(unit));
}

void LineReader::close() {
  if (fd_ > 0) ::close(fd_);
  fd_ = -1;
  memory_ = false;
  buf_.clear();
  start_ = 0;
}

void LineReader::open_text(std::string text, std::string unit) {
  close();
  buf_ = std::move(text);
  memory_ = true;
  at_end_ = true;
  unit_ = std::move(unit);
}

// Reads more bytes after what is still unread; false at the end of input.
bool LineReader::fill() {
  if (at_end_ || fd_ < 0) return false;
  if (start_ > 0) {
    const std::size_t rest = buf_.size() - start_;
    std::memmove(buf_.data(), buf_.data() + start_, rest);
    buf_.resize(rest);
    start_ = 0;
  }
  const std::size_t old = buf_.size();
  buf_.resize(old + kChunk);
  for (;;) {
    const ssize_t n = ::read(fd_, buf_.data() + old, kChunk);
    if (n < 0 && errno == EINTR) continue;
    // Standard input left non-blocking: no answer yet is not the end.
    if (n < 0 && only_not_ready(errno)) {
      wait_until_ready(fd_, POLLIN);
      continue;
    }
    if (n <= 0) {
      buf_.resize(old);
      if (n < 0) {
        const int err = errno;
        at_end_ = true;
        throw ErrorReport(std::strerror(err), "READ", unit_);
      }
      at_end_ = true;
      return false;
    }
    buf_.resize(old + static_cast<std::size_t>(n));
    return true;
  }
}

std::optional<std::string_view> LineReader::next_line() {
  std::size_t scan = start_;
  std::size_t nl;
  for (;;) {
    const void* p = std::memchr(buf_.data() + scan, '\n', buf_.size() - scan);
    if (p != nullptr) {
      nl = static_cast<std::size_t>(static_cast<const char*>(p) - buf_.data());
      break;
    }
    const std::size_t seen = buf_.size() - start_;
    if (!fill()) {
      if (start_ >= buf_.size()) return std::nullopt;
      nl = buf_.size();  // a last line without a line feed
      break;
    }
    scan = start_ + seen;
  }
  std::string_view raw(buf_.data() + start_, nl - start_);
  start_ = nl < buf_.size() ? nl + 1 : nl;
  const bool plain = std::memchr(raw.data(), '\r', raw.size()) == nullptr &&
                     std::memchr(raw.data(), '\t', raw.size()) == nullptr;
  if (plain) return raw;
  // Drop carriage returns, expand tabs to the next multiple of 8 columns.
  line_.clear();
  for (char c : raw) {
    if (c == '\r') continue;
    if (c == '\t') {
      line_.append(8 - line_.size() % 8, ' ');
    } else {
      line_ += c;
    }
  }
  return std::string_view(line_);
}

}  // namespace platform
