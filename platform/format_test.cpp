#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

std::string out(std::string_view fmt, Args args = {}) {
  std::string s;
  Format(fmt).write(s, args);
  return s;
}

TEST(FormatWrite, MessagesAndPrompts) {
  EXPECT_EQ(out("(/1x,'Grid points read in is: ',i5)", {42}), "\n Grid points read in is:    42\n");
  EXPECT_EQ(out("(/1x,'Echo: ',4f8.2)", {10.0f, -5.5f, 120.0f, 100.25f}),
            "\n Echo:    10.00   -5.50  120.00  100.25\n");
  // A prompt: its "==> " starts in column 45 and the line stays open.
  std::string s;
  Format("(1x,'Enter high lat to keep',t45,'==> ',$)").write(s, {});
  EXPECT_EQ(s, " Enter high lat to keep" + std::string(21, ' ') + "==> ");
  // Text with doubled quotes, "//" for an empty line, repeat on x.
  EXPECT_EQ(out("('it''s'//3x,\"a\"\"b\")"), "it's\n\n   a\"b\n");
}

TEST(FormatWrite, TabPositionsCountFromTheStartOfTheWrite) {
  std::string s;
  Format("(/1x,'Want more? y/<n>',t45,'==> ',$)").write(s, {});
  Format("(/1x,'Enter your new level',t45,'==> ',$)").write(s, {});
  EXPECT_EQ(s, "\n Want more? y/<n>" + std::string(27, ' ') + "==> \n Enter your new level" +
                   std::string(23, ' ') + "==> ");
  // A tab back over written text overwrites it.
  EXPECT_EQ(out("('abcdef',t3,'X')"), "abXdef\n");
}

TEST(FormatWrite, OutputEndsAtTheFirstItemWithoutValue) {
  EXPECT_EQ(out("(' YEAR',12000(i8))"), " YEAR\n");
  std::vector<int> grid = {1, 12, 12000};
  EXPECT_EQ(out("(' YEAR',12000(i8))", {std::span<const int>(grid)}), " YEAR       1      12   12000\n");
  std::vector<float> v = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(out("(i5,i7,18f8.3)", {1900, 6, std::span<const float>(v)}),
            " 1900      6   1.000   2.000   3.000   4.000   5.000   6.000\n");
  // Text after the last value is still written, up to the next item.
  EXPECT_EQ(out("(i3,' years',i3)", {5}), "  5 years\n");
  // No values at all: an empty span supplies nothing.
  EXPECT_EQ(out("(i5,12000f8.3)", {1850, std::span<const float>()}), " 1850\n");
}

TEST(FormatWrite, ValuesLeftAtTheEndStartANewLine) {
  std::vector<int> v = {1, 2, 3};
  EXPECT_EQ(out("(i3)", {std::span<const int>(v)}), "  1\n  2\n  3\n");
  EXPECT_EQ(out("(1x,'n',2(i2))", {std::span<const int>(v)}), " n 1 2\n 3\n");
}

TEST(FormatWrite, TextFields) {
  EXPECT_EQ(out("(1x,a)", {"abc  "}), " abc  \n");
  EXPECT_EQ(out("(a2)", {"abc"}), "ab\n");
  EXPECT_EQ(out("(a5)", {"abc"}), "  abc\n");
  EXPECT_EQ(out("(1x,a)", {""}), " \n");
  EXPECT_EQ(out("(a1)", {"y"}), "y\n");
}

struct FixedCase {
  const char* fmt;
  double value;
  bool single;
  const char* expected;
};

TEST(FormatWrite, NumberFields) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const FixedCase cases[] = {
      {"(f8.3)", 0.5, true, "   0.500"},
      {"(f8.3)", -0.5, true, "  -0.500"},
      {"(f8.3)", -0.0, true, "  -0.000"},       // negative zero keeps its sign
      {"(f8.3)", -0.0004, true, "  -0.000"},    // so does a value that rounds to zero
      {"(f8.3)", 0.0004, true, "   0.000"},
      {"(f8.3)", -99.999, true, " -99.999"},
      {"(f8.3)", 1234.5, true, "1234.500"},
      {"(f8.3)", 12345.678, true, "********"},  // too wide: asterisks over the field
      {"(f8.3)", -1234.5, true, "********"},
      {"(f7.3)", 999.9996, true, "*******"},    // rounds up past the field
      {"(f4.3)", 0.5, true, ".500"},            // no room for the leading zero
      {"(f5.3)", -0.5, true, "-.500"},
      {"(f8.3)", 0.0625, true, "   0.062"},     // ties go to even on the exact value
      {"(f8.3)", 0.1875, true, "   0.188"},
      {"(f8.3)", 2.0005, true, "   2.000"},     // 2.0005f lies just below the tie
      {"(f8.3)", 1.0025, true, "   1.003"},     // 1.0025f just above it
      {"(f8.3)", 0.0005, false, "   0.001"},    // so is the double nearest 0.0005
      {"(f8.3)", 1e-30, true, "   0.000"},
      {"(f14.3)", 123456789.0, true, " 123456792.000"},  // the float's exact value
      {"(f5.0)", 2.5, true, "   2."},
      {"(f2.0)", 0.27, true, "0."},            // a number keeps one digit
      {"(f1.0)", 0.27, true, "*"},
      {"(f9.2)", 45.125, false, "    45.12"},
      {"(f8.3)", nan, true, "     NaN"},
      {"(f2.0)", nan, true, "**"},
      {"(f8.3)", inf, true, "Infinity"},
      {"(f7.3)", inf, true, "    Inf"},
      {"(f8.3)", -inf, true, "    -Inf"},
      {"(f9.3)", -inf, true, "-Infinity"},
      {"(f3.1)", -inf, true, "***"},
      {"(f8.2)", 1e300, false, "********"},
  };
  for (const auto& c : cases) {
    const Arg a = c.single ? Arg(static_cast<float>(c.value)) : Arg(c.value);
    EXPECT_EQ(out(c.fmt, {a}), std::string(c.expected) + "\n") << c.fmt << " " << c.value;
  }
}

TEST(FormatWrite, IntegerFields) {
  EXPECT_EQ(out("(i5)", {-42}), "  -42\n");
  EXPECT_EQ(out("(i4)", {12345}), "****\n");
  EXPECT_EQ(out("(i2)", {-10}), "**\n");
  EXPECT_EQ(out("(3i6)", {0, -1, 2021}), "     0    -1  2021\n");
}

TEST(FormatWrite, FullWidthRecord) {
  std::vector<float> row(12000, -99.999f);
  row[11999] = 1.5f;
  std::string s;
  Format("(i5,12000f8.3)").write(s, {2000, std::span<const float>(row)});
  ASSERT_EQ(s.size(), 96006u);
  EXPECT_EQ(s.substr(0, 13), " 2000 -99.999");
  EXPECT_EQ(s.substr(s.size() - 9), "   1.500\n");
}

TEST(FormatParse, RefusesWhatIsNotAFormat) {
  for (const char* bad : {"i5", "(q5)", "(i)", "(f8)", "('open", "(i5", "(2t5)", "(i5)x"}) {
    EXPECT_THROW(Format{bad}, std::invalid_argument) << bad;
  }
  EXPECT_THROW(out("('no items')", {1}), std::invalid_argument);
  EXPECT_THROW(out("(i5)", {1.5f}), std::invalid_argument);
}

TEST(FormatParse, RefusesTextsThatCouldWriteWithoutEnd) {
  const char* bad[] = {
      "(0a)", "(i5,0(i3))", "(0x,i5)",            // a zero repeat count
      "(i5,('x'))", "(i5,2(/))", "(i3,(i2),('-'))",  // values left over taken again with no item
      "(2147483648i5)", "(i2147483648)", "(f8.99999999999)", "(t4294967297)",  // beyond int
      // nested repeats of what writes nothing, or far too much around a value
      "(2147483647(2147483647()),i5)", "(2147483647(2147483647('')),i5)", "(99999(99999(99999(''))),i5)",
      "(i5,9999(9999('ab')))", "(99999999x,i5)", "(i99999999)",
  };
  for (const char* text : bad) {
    EXPECT_THROW(Format{text}, std::invalid_argument) << text;
  }
  const std::string deep32 = "(" + std::string(32, '(') + "i1" + std::string(32, ')') + ")";
  const std::string deep33 = "(" + std::string(33, '(') + "i1" + std::string(33, ')') + ")";
  EXPECT_EQ(out(deep32, {1, 2}), "1\n2\n");
  EXPECT_THROW(Format{deep33}, std::invalid_argument);
  // Texts that take values again from a group with an item in it, or with
  // no items at all, are fine; values given to the latter are refused.
  std::vector<int> v = {1, 2, 3};
  EXPECT_EQ(out("(i2,('-'),i2)", {std::span<const int>(v)}), " 1- 2\n- 3\n");
  EXPECT_EQ(out("(2147483647i2)", {1}), " 1\n");
  EXPECT_EQ(out("(2147483647(i2))", {std::span<const int>(v)}), " 1 2 3\n");
  EXPECT_EQ(out("(3(2('-')),i2)", {1}), "------ 1\n");
  EXPECT_THROW(out("(1x,('x'))", {1}), std::invalid_argument);
}

}  // namespace
}  // namespace platform
