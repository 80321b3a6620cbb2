// Text as the dialogues keep it: variables of a fixed length, padded with
// blanks, and the blanks taken off again where a name or a title is used.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Text variables of fixed length, as the dialogues keep them.
std::string fixed_text(std::string_view s, std::size_t width);
// A file name as typed: at most 80 characters, without leading and trailing
// blanks.
std::string file_name(std::string_view typed);
std::string_view trim(std::string_view s);
std::string_view trim_right(std::string_view s);

}  // namespace platform
