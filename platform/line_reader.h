// Lines of a text input: a line ends at a line feed or, for a last line
// without one, at the end of the input; a carriage return is dropped; a tab
// stands for blanks up to the next multiple of 8 columns. Lines of any length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class LineReader {
 public:
  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();

  // Standard input, unit "*".
  static LineReader& standard_input();

  // Opens an existing file for reading on `unit`. On failure returns the
  // operating system's text for it and leaves the reader closed.
  std::optional<std::string> try_open(int unit, std::string_view name);
  // As try_open, but a failure is the run-ending error report.
  void open(int unit, std::string_view name);
  void close();
  bool is_open() const { return fd_ >= 0; }

  // A reader over text in memory (tests, and anything already read).
  void open_text(std::string text, std::string unit = "t");

  // The next line, or nothing at the end of the input. The view stays valid
  // until the next call.
  std::optional<std::string_view> next_line();

  // The unit as the error report names it: a number, or "*".
  const std::string& unit() const { return unit_; }

 private:
  bool fill();
  int fd_ = -1;
  bool memory_ = false;
  bool at_end_ = false;
  std::string unit_ = "*";
  std::string buf_;         // raw bytes read, from start_ on
  std::size_t start_ = 0;   // first byte not yet handed out
  std::string line_;        // the current line when it had to be rewritten
};

}  // namespace platform
