// Sequential text files on numbered units, as the programs use them: a unit
// opened for writing (status "UNKNOWN": created or emptied) or for reading
// (status "OLD": it must exist). Standard output is unit "*" and is flushed
// at the end of every write, so a prompt is on the screen before the program
// waits for its answer.
#pragma once

#include <string>
#include <string_view>

#include "platform/format.h"

namespace platform {

class TextOut {
 public:
  TextOut() = default;
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  ~TextOut();

  // Standard output, unit "*".
  static TextOut& standard_output();

  // Opens `name` for writing on `unit`, creating it (mode 0664 less the
  // umask) where it does not exist. An existing file is written anew from
  // its start once the first record goes to it, and keeps what it held if
  // none does. Failure: the error report (operating system's
  // text, OPEN statement, the unit).
  void open(int unit, std::string_view name);
  // Closes and keeps the file; `remove` deletes it after closing.
  void close(bool remove = false);
  bool is_open() const { return fd_ >= 0; }
  const std::string& name() const { return name_; }

  // One write statement: the values as the format says.
  void write(const Format& f, Args args = {});
  void write(FormatText text, Args args = {}) { write(format(text), args); }

  // Writes out what is buffered.
  void flush();

 private:
  TextOut(int fd, std::string unit, bool flush_each_write);
  int fd_ = -1;
  std::string unit_ = "*";
  std::string name_;
  bool flush_each_write_ = false;
  bool started_ = true;     // a record has gone to the file since it was opened
  std::string buffer_;
};

// Standard output's write statement, for the dialogues.
inline void say(FormatText text, Args args = {}) {
  TextOut::standard_output().write(text, args);
}

// Flushes and closes every open TextOut: the way out of a run, whatever
// ended it, so that files already written stay complete.
void close_all_files();

}  // namespace platform
