/*
 * Writes text files on numbered units. Each TextOut formats records into its own buffer and writes
 * it out at each write for standard output, or once the buffer reaches 1 MiB. A regular file is
 * emptied at its first flush that has data, not at the open. Every TextOut that is open or
 * constructed is in one set, so close_all_files can flush or close all of them however the run
 * ends.
 */
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <unordered_set>

#include "platform/run.h"

namespace platform {

namespace {

// A function-local static is built on first use, so the static standard output object can insert
// itself even during static initialisation.
std::unordered_set<TextOut*>& open_files() {
  static std::unordered_set<TextOut*> files;
  return files;
}

// Large enough that a full-width record row goes out in one system call.
constexpr std::size_t kFlushAt = 1 << 20;

}  // namespace

TextOut::TextOut(int fd, std::string unit, bool flush_each_write)
    : fd_(fd), unit_(std::move(unit)), flush_each_write_(flush_each_write) {
  open_files().insert(this);
}

TextOut::~TextOut() {
  if (fd_ >= 0 && fd_ > 2) {
    try {
      close();
    } catch (...) {
    }
  }
  open_files().erase(this);
}

TextOut& TextOut::standard_output() {
  static TextOut out(1, "*", true);
  return out;
}

void TextOut::open(int unit, std::string_view name) {
  if (is_open()) close();
  unit_ = std::to_string(unit);
  name_ = std::string(name);
  // Not emptied yet: a file that gets no record keeps what it held; the
  // first record written starts it anew.
  const int fd = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0664);
  if (fd < 0) throw ErrorReport(std::strerror(errno), "OPEN", unit_);
  fd_ = fd;
  struct stat st {};
  // Only a regular file starts unstarted and so gets truncated. If fstat fails, the file counts as
  // started and is never emptied.
  started_ = !(::fstat(fd, &st) == 0 && S_ISREG(st.st_mode));  // devices have nothing to empty
  buffer_.clear();
  open_files().insert(this);
}

void TextOut::close(bool remove) {
  if (!is_open()) return;
  flush();
  if (fd_ > 2) ::close(fd_);
  fd_ = -1;
  open_files().erase(this);
  // A file that is already gone counts as removed.
  if (remove && ::unlink(name_.c_str()) != 0 && errno != ENOENT) {
    throw ErrorReport(std::strerror(errno), "CLOSE", unit_);
  }
}

void TextOut::write(const Format& f, Args args) {
  if (!is_open()) throw ErrorReport("Write to a unit that is not open", "WRITE", unit_);
  f.write(buffer_, args);
  if (flush_each_write_ || buffer_.size() >= kFlushAt) flush();
}

void TextOut::flush() {
  if (buffer_.empty()) return;
  if (!started_ && fd_ > 2 && ::ftruncate(fd_, 0) != 0) {
    const int err = errno;
    // The buffer is dropped on failure, so a later flush, such as the one in close_all_files, does
    // not try the same records again.
    buffer_.clear();
    throw ErrorReport(std::strerror(err), "WRITE", unit_);
  }
  started_ = true;
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      // An interrupted write retries the same slice, and a short write moves done on, so the loop
      // ends only once every byte is out.
      if (errno == EINTR) continue;
      const int err = errno;
      buffer_.clear();
      throw ErrorReport(std::strerror(err), "WRITE", unit_);
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void close_all_files() {
  // Copy first: close() takes each file out of the set.
  std::unordered_set<TextOut*> files = open_files();
  for (TextOut* f : files) {
    try {
      // Standard output is only flushed and stays open.
      if (f == &TextOut::standard_output()) {
        f->flush();
      } else {
        f->close();
      }
    } catch (...) {
    }
  }
}

}  // namespace platform
