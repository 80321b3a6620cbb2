/*
 * Tests the free-form reader in two ways: through read_free over in-memory text, and through
 * direct calls to the detail parsers. The read_free tests cover lists spanning lines, skipping,
 * slashes and bad values, and the parser tests cover every number form and range edge. Each parser
 * case gives a token, whether it reads and, if it does, the exact value.
 */
#include "platform/free_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/error_report.h"

namespace platform {
namespace {

using detail::parse_integer;
using detail::parse_real;
using detail::parse_single;

TEST(FreeRead, ListsGoOnOverLinesAndSkipTheRestOfTheLastLine) {
  LineReader in;
  // The first read takes 1 and 2 and drops 3. The second passes the empty line and reads 4 and 5,
  // split by a comma and a tab. The third takes 6, then 7 from the next line, dropping 8, so the
  // fourth finds nothing left.
  in.open_text("1 2 3\n\n4,\t5\n  6\n7 8\n");
  int a = 0, b = 0;
  EXPECT_EQ(read_free(in, {a, b}), ReadStatus::ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);  // the 3 is skipped with the rest of its line
  EXPECT_EQ(read_free(in, {a, b}), ReadStatus::ok);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 5);
  float x = 0, y = 0;
  EXPECT_EQ(read_free(in, {x, y}), ReadStatus::ok);  // the empty line supplies nothing
  EXPECT_EQ(x, 6.0f);
  EXPECT_EQ(y, 7.0f);
  EXPECT_EQ(read_free(in, {x, y}), ReadStatus::end_of_file);
}

TEST(FreeRead, ABadValueLosesItsLine) {
  LineReader in;
  in.open_text("lat lon\n10 x\n20 30\n");
  float lat = -1, lon = -1;
  // The first read fails on "lat" and skips the header line; the second sets lat to 10, then fails
  // on "x" and loses that line too.
  EXPECT_EQ(read_free(in, {lat, lon}), ReadStatus::bad);
  EXPECT_EQ(read_free(in, {lat, lon}), ReadStatus::bad);
  EXPECT_EQ(lat, 10.0f);  // read before the failure
  EXPECT_EQ(read_free(in, {lat, lon}), ReadStatus::ok);
  EXPECT_EQ(lat, 20.0f);
  EXPECT_EQ(lon, 30.0f);
}

TEST(FreeRead, SlashEndsTheListLeavingTheRest) {
  LineReader in;
  // The first read stops at the slash after 1 and leaves b as it was; the second meets a line
  // holding only "/" and sets nothing.
  in.open_text("1 / 2\n/\n3\n");
  int a = 0, b = -7;
  EXPECT_EQ(read_free(in, {a, b}), ReadStatus::ok);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -7);
  a = 9;
  EXPECT_EQ(read_free(in, {a}), ReadStatus::ok);
  EXPECT_EQ(a, 9);
  float row[3] = {5, 5, 5};
  in.open_text("1.5 2.5/\n");
  int year = 0;
  EXPECT_EQ(read_free(in, {year, std::span<float>(row)}), ReadStatus::bad);  // 1.5 is no year
  in.open_text("1850 2.5/\n");
  // The slash right after 2.5 ends both the value and the list, so only the first element of the
  // span is written.
  EXPECT_EQ(read_free(in, {year, std::span<float>(row)}), ReadStatus::ok);
  EXPECT_EQ(row[0], 2.5f);
  EXPECT_EQ(row[1], 5.0f);
}

TEST(FreeRead, ASignAfterTheDigitsStartsAnExponentInARecord) {
  LineReader in;
  // The first record spans two lines, taking -9.99+2 (that is -999) from the second. The 1851 line
  // fails at "1.0-" and is skipped whole, so the next read starts on 1852.
  in.open_text("1850 1.0-1 15+1\n-9.99+2\n1851 1.0- 2 3\n1852 4 5 6\n");
  int year = 0;
  float row[3] = {};
  ASSERT_EQ(read_free(in, {year, std::span<float>(row)}), ReadStatus::ok);
  EXPECT_EQ(year, 1850);
  EXPECT_EQ(row[0], 0.1f);
  EXPECT_EQ(row[1], 150.0f);
  EXPECT_EQ(row[2], -999.0f);
  // An exponent sign with no digits after it is no number: the record is lost.
  EXPECT_EQ(read_free(in, {year, std::span<float>(row)}), ReadStatus::bad);
  ASSERT_EQ(read_free(in, {year, std::span<float>(row)}), ReadStatus::ok);
  EXPECT_EQ(year, 1852);
  EXPECT_EQ(row[0], 4.0f);
}

// Whole numbers refuse a decimal point, an exponent after a letter or a sign, a sign alone or
// doubled, and a value past 32 bits such as 99999999999.
TEST(FreeRead, WholeNumbers) {
  struct Case {
    const char* text;
    bool reads;
    int value;
  } cases[] = {{"5", true, 5},   {"+5", true, 5},   {"-12", true, -12}, {"5.0", false, 0},
               {"x", false, 0},  {"+-5", false, 0}, {"5e2", false, 0},  {"99999999999", false, 0},
               {"15+1", false, 0}, {"-", false, 0}, {"+", false, 0}};
  for (const auto& c : cases) {
    int v = 0;
    EXPECT_EQ(parse_integer(c.text, v), c.reads) << c.text;
    if (c.reads) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// A sign-started exponent combines with a decimal point, so 5.-1 is 0.5. A second exponent (1-2-3,
// 1e2-3), a sign before the letter (1-e2) or an exponent after inf does not read.
TEST(FreeRead, Reals) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* text;
    bool reads;
    float value;
  } cases[] = {{"1.5", true, 1.5f},     {"-99.999", true, -99.999f}, {"+2", true, 2.0f},
               {"1.5d2", true, 150.0f}, {"1.5D-1", true, 0.15f},    {"2E1", true, 20.0f},
               {".5", true, 0.5f},      {"5.", true, 5.0f},          {"Inf", true, inf},
               {"-infinity", true, -inf}, {"1e-50", true, 0.0f},    {"1e50", true, inf},
               // A sign after the digits starts an exponent without a letter.
               {"1.0-1", true, 0.1f},   {"15+1", true, 150.0f},     {"-9.99+2", true, -999.0f},
               {"+1.5-2", true, 0.015f}, {"5.-1", true, 0.5f},     {"1-50", true, 0.0f},
               {"1+50", true, inf},
               {"1.2.3", false, 0},     {"1.5e", false, 0},          {"abc", false, 0},
               {"0x10", false, 0},      {"--1", false, 0},           {"-", false, 0},
               {"+", false, 0},         {".", false, 0},             {"-.", false, 0},
               {"+.", false, 0},        {".-1", false, 0},           {"-.e1", false, 0},
               // An exponent needs a digit, after a letter or a sign alike.
               {"1.0-", false, 0},      {"15+", false, 0},           {"1.5d", false, 0},
               {"1.5e-", false, 0},     {"1-2-3", false, 0},         {"1e2-3", false, 0},
               {"1-e2", false, 0},      {"inf-1", false, 0}};
  for (const auto& c : cases) {
    float v = 0;
    EXPECT_EQ(parse_single(c.text, v), c.reads) << c.text;
    if (c.reads) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  float v = 0;
  EXPECT_TRUE(parse_single("NaN", v));
  EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(parse_single("nan", v));
  EXPECT_TRUE(std::isnan(v));
}

// The float denorm_min is 2^-149, about 1.4e-45, so the midpoint to zero is about 7e-46: 1e-46
// reads as zero and 1e-45 as denorm_min. Twenty-digit exponents still give infinity or zero.
TEST(FreeRead, RealsBeyondTheRangeOfTheirTypeAreInfinityOrZero) {
  const float finf = std::numeric_limits<float>::infinity();
  const double dinf = std::numeric_limits<double>::infinity();
  const float fmax = std::numeric_limits<float>::max();
  const struct {
    const char* text;
    float value;  // as the nearest float
  } singles[] = {
      {"1e39", finf},          {"-1e39", -finf},       {"1D39", finf},        {"+1e39", finf},
      {"3.40282357e38", finf},  // just past the point where rounding goes up to infinity
      {"3.40282356e38", fmax},  // just before it
      {"1e-46", 0.0f},         {"-1e-46", -0.0f},      {"1e-45", std::numeric_limits<float>::denorm_min()},
      {"123456789e99999999999999999999", finf},      {"-0.001e-99999999999999999999", -0.0f},
  };
  for (const auto& c : singles) {
    // Each value starts at 7 so that a parse that wrote nothing would show. Signbit is checked as
    // well because EXPECT_EQ counts -0 and +0 as equal.
    float v = 7.0f;
    ASSERT_TRUE(parse_single(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
  }
  const struct {
    const char* text;
    double value;
  } reals[] = {{"1e400", dinf}, {"-1d400", -dinf}, {"1e39", 1e39}, {"1e-400", 0.0}, {"-1e-400", -0.0},
               {"4.9e-324", std::numeric_limits<double>::denorm_min()}};
  for (const auto& c : reals) {
    double v = 7.0;
    ASSERT_TRUE(parse_real(c.text, v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.text;
  }
  // In a record, the value takes its place: the record is not lost.
  LineReader in;
  in.open_text("1850 1e39 -1e-50 2\n1851 1 2 3\n");
  int year = 0;
  float row[3] = {};
  // The out-of-range values take their places in the row, with -1e-50 as negative zero, and the
  // read stays ok.
  ASSERT_EQ(read_free(in, {year, std::span<float>(row)}), ReadStatus::ok);
  EXPECT_EQ(year, 1850);
  EXPECT_EQ(row[0], finf);
  EXPECT_TRUE(row[1] == 0.0f && std::signbit(row[1]));
  EXPECT_EQ(row[2], 2.0f);
}

TEST(FreeRead, NumbersOfAnyLength) {
  // 300 characters: the same value with an E, a D or a sign for exponent.
  const std::string digits = "0." + std::string(297, '0') + "1";
  // The 1 sits at the 298th decimal place, so digits is 1e-298: times 10^299 gives 10, and times
  // 10^300 gives 100.
  float e = 0, d = 0, s = 0;
  ASSERT_TRUE(parse_single(digits + "e299", e));
  ASSERT_TRUE(parse_single(digits + "D299", d));
  ASSERT_TRUE(parse_single(digits + "+299", s));
  EXPECT_EQ(e, 10.0f);
  EXPECT_EQ(d, 10.0f);
  EXPECT_EQ(s, 10.0f);
  double de = 0, dd = 0, ds = 0;
  ASSERT_TRUE(parse_real("-" + digits + "d300", dd));
  ASSERT_TRUE(parse_real("-" + digits + "E300", de));
  ASSERT_TRUE(parse_real("-" + digits + "+300", ds));
  EXPECT_EQ(dd, -100.0);
  EXPECT_EQ(de, -100.0);
  EXPECT_EQ(ds, -100.0);
  EXPECT_FALSE(parse_real(digits + "d3x", dd));
  EXPECT_FALSE(parse_real(digits + "+", dd));
}

// The decimal lies just above the midpoint 1 + 2^-24 between 1.0f and the next float, so rounding
// it once gives the next float. The third form is the same digits scaled by 10^-29.
TEST(FreeRead, SinglesAreRoundedOnceStraightFromTheDecimal) {
  // Through double this rounds to the tie 1 + 2^-24 and then to 1.0f.
  for (const char* text : {"1.00000005960464477539062500001", "1.00000005960464477539062500001+0",
                           "100000005960464477539062500001-29"}) {
    float v = 0;
    ASSERT_TRUE(parse_single(text, v)) << text;
    EXPECT_EQ(v, std::nextafter(1.0f, 2.0f)) << text;
  }
  // Doubles take the same forms, rounded once to the nearest double.
  const struct {
    const char* text;
    double value;
  } reals[] = {{"0.1", 0.1}, {"1.0-1", 0.1}, {"1d-1", 0.1}, {"15+1", 150.0}, {"-9.99+2", -999.0},
               {"2-324", 0.0}, {"1+400", std::numeric_limits<double>::infinity()}};
  // 2-324 is below half of the double denorm_min (about 4.9e-324), so it rounds to zero; 1+400
  // overflows to infinity.
  for (const auto& c : reals) {
    double d = 0;
    ASSERT_TRUE(parse_real(c.text, d)) << c.text;
    EXPECT_EQ(d, c.value) << c.text;
  }
  double d = 7.0;
  // A failed parse leaves its output as it was, so d keeps 7.0 through all four tokens.
  for (const char* text : {"1.0-", "-", "+.", "1.0-1-1"}) EXPECT_FALSE(parse_real(text, d)) << text;
  EXPECT_EQ(d, 7.0);
}

TEST(FreeRead, TextValues) {
  LineReader in;
  // Each target is twenty blanks. Short values are padded, the quoted value keeps its comma, the
  // doubled quotation mark gives one, and the long name is cut to twenty characters.
  in.open_text("YEAR 'Sea, surface' \"a\"\"b\" averyveryverylongname_over_twenty x\n");
  std::string n1(20, ' '), n2(20, ' '), n3(20, ' '), n4(20, ' ');
  EXPECT_EQ(read_free(in, {n1, n2, n3, n4}), ReadStatus::ok);
  EXPECT_EQ(n1, "YEAR                ");
  EXPECT_EQ(n2, "Sea, surface        ");
  EXPECT_EQ(n3, "a\"b                 ");
  EXPECT_EQ(n4, "averyveryverylongnam");
}

TEST(FreeReadTargetList, ReadsAListOfTargetsMadeAtRunTime) {
  LineReader in;
  in.open_text("'a b' c\nd e\n", "9");
  std::vector<std::string> names(3, std::string(4, ' '));
  std::vector<Target> targets(names.begin(), names.end());
  read_free_or_fail(in, targets);
  EXPECT_EQ(names, (std::vector<std::string>{"a b ", "c   ", "d   "}));
  EXPECT_EQ(read_free(in, targets), ReadStatus::end_of_file);
}

TEST(FreeReadTargetList, CheckReadGivesTheReportOfAFailedRead) {
  LineReader in;
  in.open_text("", "9");
  // An ok status returns without throwing; each failure status must throw, and reaching
  // ADD_FAILURE means it did not.
  EXPECT_NO_THROW(check_read(ReadStatus::ok, in));
  for (const auto& [status, reason] : {std::pair{ReadStatus::end_of_file, "End of file"},
                                       std::pair{ReadStatus::bad, "Bad value during list input"}}) {
    try {
      check_read(status, in);
      ADD_FAILURE() << reason;
    } catch (const ErrorReport& e) {
      EXPECT_EQ(e.reason, reason);
      EXPECT_EQ(e.statement, "READ");
      EXPECT_EQ(e.unit, "9");
    }
  }
}

}  // namespace
}  // namespace platform
