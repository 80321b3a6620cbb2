/*
 * Keeps text the way fixed-length variables hold it: cut or blank-padded to a width, with trailing
 * or surrounding blanks taken off for use.
 */
#include "platform/text.h"

namespace platform {

std::string fixed_text(std::string_view s, std::size_t width) {
  std::string t(s.substr(0, width));
  // fixed_text("ab", 4) gives "ab  ", and fixed_text("abcdef", 4) gives "abcd".
  t.resize(width, ' ');
  return t;
}

std::string_view trim_right(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  // Empty or all-blank text gives an empty view.
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

std::string_view trim(std::string_view s) {
  s = trim_right(s);
  const auto begin = s.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string_view() : s.substr(begin);
}

std::string file_name(std::string_view typed) { return std::string(trim(typed.substr(0, 80))); }

}  // namespace platform
