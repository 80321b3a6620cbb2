#include "platform/text_out.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/descriptor.h"
#include "platform/error_report.h"
#include "platform/signals.h"

namespace platform {

namespace {

// The open files, as a list threaded through the TextOuts themselves: a
// signal handler can walk it without locks or allocation.
TextOut* first_open = nullptr;

// The file whose write(2) a signal may break into (see
// write_while_signals_end_run), or none.
TextOut* volatile file_in_write = nullptr;

// Large enough that a full-width record row goes out in one system call.
constexpr std::size_t kFlushAt = 1 << 20;

// Writes what a pipe or terminal takes without waiting, and drops the rest:
// a reader that has stopped reading must not keep the run from ending. A
// pipe that poll(2) calls writable takes PIPE_BUF bytes at once.
void write_what_fits_now(int fd, const char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, 0) != 1 || (p.revents & POLLOUT) == 0) return;
    const std::size_t chunk = size - done < PIPE_BUF ? size - done : PIPE_BUF;
    const ssize_t n = ::write(fd, data + done, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

void TextOut::enlist() {
  if (listed_) return;
  prev_ = nullptr;
  next_ = first_open;
  if (first_open != nullptr) first_open->prev_ = this;
  first_open = this;
  listed_ = true;
}

void TextOut::delist() {
  if (!listed_) return;
  if (prev_ != nullptr) prev_->next_ = next_;
  else first_open = next_;
  if (next_ != nullptr) next_->prev_ = prev_;
  prev_ = next_ = nullptr;
  listed_ = false;
}

void TextOut::learn_whether_regular() {
  struct stat st {};
  regular_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
}

TextOut::TextOut(int fd, std::string unit, bool flush_each_write)
    : fd_(fd), unit_(std::move(unit)), flush_each_write_(flush_each_write) {
  learn_whether_regular();
  SignalsHeld held;
  enlist();
}

TextOut::~TextOut() {
  if (owns_fd_) {
    try {
      close();
    } catch (...) {
    }
  }
  SignalsHeld held;
  delist();
}

TextOut& TextOut::standard_output() {
  // Never emptied: what it holds is the shell's business (a `>>` appends).
  static TextOut out(1, "*", true);
  return out;
}

void TextOut::open(int unit, std::string_view name, OpenFor purpose) {
  if (is_open()) close();
  unit_ = std::to_string(unit);
  name_ = std::string(name);
  // No O_TRUNC: an existing file keeps its content until the first record
  // (a run that ends before it loses nothing), and a name that is a
  // symbolic link never empties the file behind it at the open alone.
  constexpr int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  int fd;
  if (purpose == OpenFor::writing) {
    fd = ::open(name_.c_str(), flags, 0664);
  } else {
    // A FIFO without a reader refuses a non-blocking open for writing
    // (ENXIO); opened for reading and writing it never waits.
    fd = ::open(name_.c_str(), flags | O_NONBLOCK, 0664);
    if (fd < 0 && errno == ENXIO) fd = ::open(name_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd < 0) throw ErrorReport(std::strerror(errno), "OPEN", unit_);
  SignalsHeld held;
  fd_ = fd;
  owns_fd_ = true;
  learn_whether_regular();
  empty_at_first_record_ = regular_;
  buffer_.clear();
  enlist();
}

void TextOut::close(bool remove) {
  if (!is_open()) return;
  flush();
  {
    SignalsHeld held;
    if (owns_fd_) ::close(fd_);
    fd_ = -1;
    owns_fd_ = false;
    delist();
  }
  if (remove && ::unlink(name_.c_str()) != 0 && errno != ENOENT) {
    throw ErrorReport(std::strerror(errno), "CLOSE", unit_);
  }
}

void TextOut::write(const Format& f, Args args) {
  if (!is_open()) throw ErrorReport("Write to a unit that is not open", "WRITE", unit_);
  SignalsHeld held;
  if (empty_at_first_record_) {
    // One truncation, before any byte of this run goes in: a run killed at
    // any moment after it leaves no line of the old content behind its own.
    if (::ftruncate(fd_, 0) != 0) throw ErrorReport(std::strerror(errno), "WRITE", unit_);
    empty_at_first_record_ = false;
  }
  f.write(buffer_, args);
  if (flush_each_write_ || buffer_.size() >= kFlushAt) flush();
}

// A pipe or terminal may keep this write(2) waiting for as long as its
// reader pleases: for the length of this one call a signal ends the run at
// once, from its handler. That is safe here: no write statement, open or
// close is half done, and the handler drops this file's buffer, since how
// much of it went out is not known. A full pipe left non-blocking is waited
// for in the same way, the write then counting as one that wrote nothing.
ssize_t TextOut::write_while_signals_end_run(const char* data, std::size_t size) {
  file_in_write = this;
  signal_state::in_write = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  ssize_t n = 0;
  // A signal noted before the flag was up would otherwise wait on the reader.
  if (signal_state::pending == 0) {
    n = ::write(fd_, data, size);
    if (n < 0 && only_not_ready(errno)) {
      wait_until_ready(fd_, POLLOUT);
      n = 0;
    }
  }
  const int err = errno;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  signal_state::in_write = 0;
  file_in_write = nullptr;
  errno = err;
  return n;
}

void TextOut::flush() {
  if (buffer_.empty()) return;
  SignalsHeld held;
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const char* const data = buffer_.data() + done;
    const std::size_t size = buffer_.size() - done;
    const ssize_t n = regular_ ? ::write(fd_, data, size) : write_while_signals_end_run(data, size);
    if (n < 0 && errno != EINTR) {
      const int err = errno;
      buffer_.clear();
      throw ErrorReport(std::strerror(err), "WRITE", unit_);
    }
    if (n > 0) done += static_cast<std::size_t>(n);
    // A signal that came in during a write that was cut short or broken
    // off: keep what is still unwritten and end the run now, before the
    // next write waits again.
    if (signal_state::pending != 0) {
      buffer_.erase(0, done);
      signal_state::end_run(signal_state::pending);
    }
  }
  buffer_.clear();
}

void close_all_files() {
  TextOut* f = first_open;
  while (f != nullptr) {
    TextOut* const next = f->next_;  // close() takes f off the list
    try {
      if (f->owns_fd_) {
        f->close();
      } else {
        f->flush();
      }
    } catch (...) {
      // The failed flush dropped its buffer: what is left is to close.
      try {
        if (f->owns_fd_) f->close();
      } catch (...) {
      }
    }
    f = next;
  }
}

// A file with records in its buffer has had its first write statement, and
// so its truncation: nothing here empties a file.
void write_out_all_files_now() {
  for (TextOut* f = first_open; f != nullptr; f = f->next_) {
    const std::size_t size = f->buffer_.size();
    if (f != file_in_write && size > 0) {
      if (f->regular_) write_all(f->fd_, f->buffer_);
      else write_what_fits_now(f->fd_, f->buffer_.data(), size);
    }
    if (f->owns_fd_) ::close(f->fd_);
  }
}

}  // namespace platform
