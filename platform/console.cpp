/*
 * Reads the user's answers from the single shared standard-input LineReader. When input runs out,
 * read_line and read_answer_values raise an "End of file" error report instead of returning an
 * empty answer.
 */
#include "platform/console.h"

#include "platform/error_report.h"
#include "platform/text.h"

namespace platform {

std::string read_line() {
  auto line = LineReader::standard_input().next_line();
  if (!line) throw ErrorReport("End of file", "READ", "*");
  return std::string(*line);
}

std::string read_text(std::size_t width) { return fixed_text(read_line(), width); }

char read_answer() {
  const std::string line = read_line();
  // An empty line answers with a blank, so callers can compare against it without checking for
  // emptiness.
  return line.empty() ? ' ' : line.front();
}

ReadStatus read_answer_values(std::initializer_list<Target> targets) {
  const ReadStatus s = read_free(LineReader::standard_input(), targets);
  if (s == ReadStatus::end_of_file) throw ErrorReport("End of file", "READ", "*");
  return s;
}

void read_answer_values_or_fail(std::initializer_list<Target> targets) {
  read_free_or_fail(LineReader::standard_input(), targets);
}

}  // namespace platform
