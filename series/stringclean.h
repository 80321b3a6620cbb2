// Blank removal, used to turn a plot title into a file name.
#pragma once

#include <string>

namespace series {

// Removes every blank among the first n characters of `text`: the other
// characters close up in their order and the freed places at the end of the
// n characters become blanks. Characters after the n-th are left alone;
// n of 1 or less changes nothing.
void stringclean(std::string& text, int n);

}  // namespace series
