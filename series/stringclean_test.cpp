#include "series/stringclean.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Blank, FillsTheWholeVariable) {
  std::string name = "Nino3" + std::string(15, ' ');
  name[10] = 'x';
  series::blank(name);
  EXPECT_EQ(name, std::string(20, ' '));
  std::string empty;
  series::blank(empty);
  EXPECT_EQ(empty, "");
}

TEST(Stringclean, RemovesBlanksWithinTheFirstNCharacters) {
  struct Case {
    std::string text;
    int n;
    std::string expected;
  };
  const Case cases[] = {
      {"a b c", 5, "abc  "},
      {" x", 2, "x "},
      {"ab c", 2, "ab c"},      // the blank lies beyond n
      {"abcdef", 6, "abcdef"},  // nothing to remove
      {"a  b  ", 6, "ab    "},  // runs of blanks close up in one go
      {"   ", 3, "   "},
      {" a b", 3, "a  b"},      // the character after the n-th stays put
      {" a", 1, " a"},          // n of 1 or less changes nothing
      {" a", 0, " a"},
      {" a", -4, " a"},
      {" a", 10, "a "},         // n past the end of the text stops at its end
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    series::stringclean(text, c.n);
    EXPECT_EQ(text, c.expected) << '"' << c.text << "\" n=" << c.n;
  }
}

}  // namespace
