#include "platform/text_out.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/run.h"
#include "platform/signals.h"

namespace platform {

namespace {

// The open files, as a list threaded through the TextOuts themselves: a
// signal handler can walk it without locks or allocation.
TextOut* first_open = nullptr;

// Large enough that a full-width record row goes out in one system call.
constexpr std::size_t kFlushAt = 1 << 20;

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

TextOut::TextOut(int fd, std::string unit, bool flush_each_write)
    : fd_(fd), unit_(std::move(unit)), flush_each_write_(flush_each_write) {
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
  static TextOut out(1, "*", true);
  return out;
}

void TextOut::open(int unit, std::string_view name) {
  if (is_open()) close();
  unit_ = std::to_string(unit);
  name_ = std::string(name);
  // No O_TRUNC: an existing file keeps its content until the first record
  // (a run that ends before it loses nothing), and a name that is a
  // symbolic link never empties the file behind it at the open alone.
  const int fd = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0664);
  if (fd < 0) throw ErrorReport(std::strerror(errno), "OPEN", unit_);
  struct stat st {};
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  SignalsHeld held;
  fd_ = fd;
  owns_fd_ = true;
  empty_at_first_record_ = regular;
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

void TextOut::flush() {
  if (buffer_.empty()) return;
  SignalsHeld held;
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        // A signal came in while the write waited on a pipe or terminal:
        // keep what is still unwritten and end the run now.
        if (signal_state::pending != 0) {
          buffer_.erase(0, done);
          signal_state::end_run(signal_state::pending);
        }
        continue;
      }
      const int err = errno;
      buffer_.clear();
      throw ErrorReport(std::strerror(err), "WRITE", unit_);
    }
    done += static_cast<std::size_t>(n);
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

void write_out_all_files_now() {
  for (TextOut* f = first_open; f != nullptr; f = f->next_) {
    const char* data = f->buffer_.data();
    const std::size_t size = f->buffer_.size();
    std::size_t done = 0;
    if (size > 0 && f->empty_at_first_record_) ::ftruncate(f->fd_, 0);
    while (done < size) {
      const ssize_t n = ::write(f->fd_, data + done, size - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    if (f->owns_fd_) ::close(f->fd_);
  }
}

}  // namespace platform
