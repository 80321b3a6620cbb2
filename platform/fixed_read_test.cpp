#include "platform/fixed_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

using detail::read_fixed_integer;
using detail::read_fixed_single;

constexpr float kInf = std::numeric_limits<float>::infinity();

struct SingleCase {
  const char* field;
  bool reads;
  float value;  // NaN: expect not-a-number
};

TEST(FixedRead, RealFieldsAsF8_3) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const SingleCase cases[] = {
      {"  -0.250", true, -0.25f},
      {"  12.125", true, 12.125f},
      {"-0.250  ", true, -0.25f},          // left-aligned
      {"- 0.2 5 ", true, -0.25f},          // blanks anywhere
      {"  -99999", true, -99.999f},        // implied decimal point: the missing value
      {" -99.999", true, -99.999f},
      {"-99.9990", true, -99.999f},
      {"       7", true, 0.007f},          // supplied with leading zeros
      {"   12345", true, 12.345f},
      {"     1.5", true, 1.5f},
      {"      1.", true, 1.0f},
      {"      .5", true, 0.5f},
      {"    15E1", true, 0.15f},           // decimals placed before the exponent
      {"    15e1", true, 0.15f},
      {"  1.5D+2", true, 150.0f},
      {"  1.5d-2", true, 0.015f},
      {"   1.5+2", true, 150.0f},          // a sign alone starts the exponent
      {"   1.5-2", true, 0.015f},
      {"    1.5E", true, 1.5f},            // no exponent digits: 0
      {"   1.5E+", true, 1.5f},
      {"    1.5-", true, 1.5f},            // a sign alone, no digits: 0 as well
      {"        ", true, 0.0f},            // blank field
      {"", true, 0.0f},
      {"     Inf", true, kInf},
      {"    -inf", true, -kInf},
      {"  +Infin", true, kInf},
      {"     NaN", true, nan},
      {"      NA", true, nan},
      {"     n/a", true, nan},             // whatever follows the N
      {"   - nan", true, nan},
      {"    1.5x", false, 0},
      {"   1.2.3", false, 0},              // second decimal point
      {" 1 2.500", true, 12.5f},
      {"+  0.125", true, 0.125f},
      {"-1234.56", true, -1234.56f},
      {" 1E2E3  ", false, 0},              // second exponent
      {"     1/2", false, 0},
      {"       /", false, 0},
      {"       -", false, 0},              // a sign or a point without digits
      {"       +", false, 0},
      {"       .", false, 0},
      {"      -.", false, 0},
      {"     + .", false, 0},
      {"     .-1", false, 0},
      {"      E5", false, 0},
      {"   --1.5", false, 0},
      {"    abc ", false, 0},
  };
  // Each field alone, and as the whole field of a record line (the path
  // a full record takes).
  const FixedLayout record("(f8.3)");
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(std::string("field \"") + c.field + "\"");
    float alone = 12345.0f, in_record = 12345.0f;
    ASSERT_EQ(read_fixed_single(c.field, 3, alone), c.reads);
    ASSERT_EQ(record.read(c.field, {in_record}), c.reads);
    if (!c.reads) continue;
    for (float v : {alone, in_record}) {
      if (std::isnan(c.value)) {
        EXPECT_TRUE(std::isnan(v));
      } else {
        EXPECT_EQ(v, c.value);  // bit for bit: the nearest float
      }
    }
  }
}

TEST(FixedRead, RealValuesAreTheNearestFloat) {
  // Beyond the exact fast path (long mantissas, large exponents), the value
  // is still the correctly rounded float of the decimal text.
  const char* texts[] = {"123456789", "16777217.", "0.1", "3.4028235e38", "1e39", "1e-50",
                         "98765432109876543210987", "7.038531e-26", "1.00000005960464477539062501"};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    float v = 0;
    ASSERT_TRUE(read_fixed_single(t, 0, v));
    EXPECT_EQ(v, std::strtof(t, nullptr));
  }
  float v = 0;
  ASSERT_TRUE(read_fixed_single("-0000", 3, v));
  EXPECT_TRUE(v == 0.0f && std::signbit(v));
}

TEST(FixedRead, ValuesBeyondTheRangeOfAFloatAreInfinityOrZero) {
  const struct {
    const char* field;
    float value;
  } cases[] = {{"1.e39", kInf},   {"-1.D39", -kInf},  {"  -1.0+39", -kInf},  {"1e-47", 0.0f},  // 3 decimals
               {"-1.e-50", -0.0f}, {"1.e99999999999999", kInf}, {"-1.e-99999999999", -0.0f},
               {"340282357000000000000000000000000000000.", kInf}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    float v = 7.0f;
    ASSERT_TRUE(read_fixed_single(c.field, 3, v));
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(std::signbit(v), std::signbit(c.value));
  }
  // Any width: a 300-character field with a D exponent.
  const std::string field = "0." + std::string(297, '0') + "1D299";
  float v = 0;
  ASSERT_TRUE(FixedLayout("(f400.3)").read(field, {v}));
  EXPECT_EQ(v, 10.0f);
}

TEST(FixedRead, IntegerFields) {
  struct {
    const char* field;
    bool reads;
    int value;
  } cases[] = {
      {" 1850", true, 1850}, {"1850 ", true, 1850}, {"18 50", true, 1850}, {"  -12", true, -12},
      {"   +7", true, 7},    {"     ", true, 0},    {"", true, 0},         {"1850.", false, 0},
      {" 18x0", false, 0},   {"    -", false, 0},   {"1e3", false, 0},
      {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("field \"") + c.field + "\"");
    int v = -1;
    ASSERT_EQ(read_fixed_integer(c.field, v), c.reads);
    if (c.reads) {
      EXPECT_EQ(v, c.value);
    }
  }
}

TEST(FixedRead, FieldsByColumnWithCommasAndShortLines) {
  int v[6] = {-1, -1, -1, -1, -1, -1};
  ASSERT_TRUE(FixedLayout("(i5,5i8)").read("12345678,12,345678901234", {v[0], v[1], v[2], v[3], v[4], v[5]}));
  EXPECT_EQ(v[0], 12345);
  EXPECT_EQ(v[1], 678);       // a comma ends the field early
  EXPECT_EQ(v[2], 12);        // and the next one starts after it
  EXPECT_EQ(v[3], 34567890);
  EXPECT_EQ(v[4], 1234);      // cut by the end of the line
  EXPECT_EQ(v[5], 0);         // wholly beyond it: empty
}

struct RecordCase {
  const char* name;
  std::string line;
  bool reads;
  int year;
  std::vector<float> values;
};

TEST(FixedRead, RecordLines) {
  const RecordCase cases[] = {
      {"columns", " 1850  -0.250  12.125", true, 1850, {-0.25f, 12.125f, 0.0f}},
      {"commas", "1850,-0.25,12.125", true, 1850, {-0.25f, 12.125f, 0.0f}},
      {"ends after its year", " 1850", true, 1850, {0.0f, 0.0f, 0.0f}},
      {"empty line", "", true, 0, {0.0f, 0.0f, 0.0f}},
      {"field cut by the line end", " 1850   1.000  2", true, 1850, {1.0f, 0.002f, 0.0f}},
      {"more than needed", " 1850   1.000   2.000   3.000   4.000xxxxx", true, 1850, {1.0f, 2.0f, 3.0f}},
      {"missing values", " 1901 -99.999  -99999   0.500", true, 1901, {-99.999f, -99.999f, 0.5f}},
      {"decimal point in the year", "1850.   1.000", false, 0, {}},
      {"letter in a value", " 1850   1.5x0   2.000", false, 0, {}},
      {"slash in a value", " 1850   1.000       /", false, 0, {}},
  };
  const FixedLayout layout("(i5,12000f8.3)");
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    int year = -7;
    std::vector<float> row(3, -1.0f);
    ASSERT_EQ(layout.read(c.line, {year, std::span<float>(row)}), c.reads);
    if (!c.reads) continue;
    EXPECT_EQ(year, c.year);
    EXPECT_EQ(row, c.values);
  }
}

TEST(FixedRead, WholeRecordOfTwelveThousandValues) {
  std::string line = " 1999";
  std::vector<float> expect;
  for (int k = 0; k < 12000; ++k) {
    char field[16];
    std::snprintf(field, sizeof field, "%8.3f", (k % 2000 - 1000) * 0.125);
    line += field;
    expect.push_back(static_cast<float>((k % 2000 - 1000) * 0.125));
  }
  ASSERT_EQ(line.size(), 96005u);
  int year = 0;
  std::vector<float> row(12000);
  ASSERT_TRUE(FixedLayout("(i5,12000f8.3)").read(line, {year, std::span<float>(row)}));
  EXPECT_EQ(year, 1999);
  EXPECT_EQ(row, expect);
}

TEST(FixedRead, LayoutItemsAndTargets) {
  const FixedLayout layout("(2i3,f4.1,2F6.2)");
  int a = 0, b = 0;
  float x = 0;
  std::vector<float> ys(2);
  ASSERT_TRUE(layout.read("  1 -2  15  1.5  100", {a, b, x, std::span<float>(ys)}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -2);
  EXPECT_EQ(x, 1.5f);
  EXPECT_EQ(ys, (std::vector<float>{1.5f, 1.0f}));

  EXPECT_THROW(layout.read("1", {x}), std::logic_error);  // an f target at an i item
  // A layout is a format text that holds number items only.
  for (const char* bad : {"i5", "()", "(x5)", "(f8)", "(f8.)", "(0i5)", "(i0)", "(f0.0)", "(i5,'x')",
                          "(i5,2(f8.3))", "(a5)", "(i5,/,i5)"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(FixedLayout{bad}, std::invalid_argument);
  }
}

}  // namespace
}  // namespace platform
