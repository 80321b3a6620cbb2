#include "platform/console.h"

#include "platform/error_report.h"

namespace platform {

std::string read_line() {
  auto line = LineReader::standard_input().next_line();
  if (!line) throw ErrorReport("End of file", "READ", "*");
  return std::string(*line);
}

std::string read_text(std::size_t width) { return fixed_text(read_line(), width); }

char read_answer() {
  const std::string line = read_line();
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

std::string fixed_text(std::string_view s, std::size_t width) {
  std::string t(s.substr(0, width));
  t.resize(width, ' ');
  return t;
}

std::string_view trim_right(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::string_view trim(std::string_view s) {
  s = trim_right(s);
  const auto begin = s.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string_view() : s.substr(begin);
}

std::string file_name(std::string_view typed) { return std::string(trim(typed.substr(0, 80))); }

}  // namespace platform
