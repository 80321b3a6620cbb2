#include "series/stringclean.h"

#include <algorithm>
#include <cstddef>

namespace series {

void blank(std::string& text) { text.assign(text.size(), ' '); }

void stringclean(std::string& text, int n) {
  if (n <= 1) return;
  const std::size_t end = std::min(static_cast<std::size_t>(n), text.size());
  // Moving each non-blank down over the blanks before it is what repeated
  // passes of "remove this blank, shift the rest left" end with.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] != ' ') text[kept++] = text[i];
  }
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(kept), text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
}

}  // namespace series
