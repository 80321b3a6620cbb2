// Sequential text files on numbered units, as the programs write them: a
// unit is opened for writing only (status "UNKNOWN": created where it does
// not exist); files are read through LineReader (line_reader.h). Standard
// output is unit "*" and is flushed at the end of every write, so a prompt
// is on the screen before the program waits for its answer.
//
// A file opened for writing is left exactly as it was until its first write
// statement, which empties it (a regular file; a device or a pipe is written
// as it is); it then ends after the last record written. So a run that ends
// before writing leaves an existing file in place, and an output named like
// an input read whole is replaced only once results come.
//
// Every open TextOut is on one list, so that a run that ends by any way at
// all (a stop, the error report, a library that exits, an interrupt) leaves
// each file holding exactly the records written to it. A signal that ends
// the run writes out and closes every file from its handler (signals.h).
// The list and the buffers change only while signals are held; only a
// write(2) to a pipe or terminal, which may wait on its reader, is broken
// into at once, and that file then gets nothing more.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/format.h"

namespace platform {

// What a file is opened for. A FIFO opened for writing keeps the open
// waiting until a reader comes: the user's own pipe, written as any file.
// One opened only to be closed with `remove` right after never waits.
enum class OpenFor { writing, deleting };

class TextOut {
 public:
  TextOut() = default;
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  ~TextOut();

  // Standard output, unit "*". Flushed, never closed.
  static TextOut& standard_output();

  // Opens `name` for writing on `unit`, creating it (mode 0664 less the
  // umask) where it does not exist, and touching nothing else: a regular
  // file is emptied by the first write statement (one truncation), a device
  // such as /dev/null or a pipe is written as it is. Failure: the error
  // report (operating system's text, OPEN statement, the unit).
  void open(int unit, std::string_view name, OpenFor purpose = OpenFor::writing);
  // Closes and keeps the file; `remove` deletes it after closing.
  void close(bool remove = false);
  bool is_open() const { return fd_ >= 0; }

  // One write statement: the values as the format says. The first on a
  // regular file empties it before its record goes in.
  void write(const Format& f, Args args = {});
  void write(FormatText text, Args args = {}) { write(format(text), args); }

  // Writes out what is buffered.
  void flush();

 private:
  friend void close_all_files();
  friend void write_out_all_files_now();
  TextOut(int fd, std::string unit, bool flush_each_write);
  void enlist();
  void delist();
  void learn_whether_regular();
  ssize_t write_while_signals_end_run(const char* data, std::size_t size);

  int fd_ = -1;
  bool owns_fd_ = false;  // opened here, so closed here (standard output is not)
  std::string unit_ = "*";
  std::string name_;
  bool flush_each_write_ = false;
  // A regular file never keeps a write waiting; anything else (a pipe, a
  // terminal) may wait for its reader as long as the reader pleases.
  bool regular_ = false;
  bool empty_at_first_record_ = false;  // a regular file not yet written
  std::string buffer_;
  // The list of open files.
  TextOut* prev_ = nullptr;
  TextOut* next_ = nullptr;
  bool listed_ = false;
};

// Standard output's write statement, for the dialogues.
inline void say(FormatText text, Args args = {}) {
  TextOut::standard_output().write(text, args);
}

// Flushes and closes every open TextOut (standard output is only flushed):
// the way out of a run, whatever ended it, so that files already written
// stay complete.
void close_all_files();

// For a run ended by a signal: writes out what every open TextOut holds and
// closes its descriptor, with nothing but poll(2), write(2) and close(2),
// leaving the objects themselves as they are. It never waits on a
// reader: a pipe or terminal gets only what it takes at once, the rest is
// dropped, and the one whose write the signal broke into keeps nothing more
// (how much of it went out is not known). Async-signal-safe provided no
// write statement and no open or close is under way (see signals.h).
void write_out_all_files_now();

}  // namespace platform
