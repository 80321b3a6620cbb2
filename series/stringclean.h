// Blanks in text variables: filling one with them, and removing them (used
// to turn a plot title into a file name).
#pragma once

#include <string>

namespace series {

// Fills the whole text variable with blanks (its length unchanged).
void blank(std::string& text);

// Removes every blank among the first n characters of `text`: the other
// characters close up in their order and the freed places at the end of the
// n characters become blanks. Characters after the n-th are left alone;
// n of 1 or less changes nothing.
void stringclean(std::string& text, int n);

}  // namespace series
