#include "welmoth/rdtabdat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error_report.h"

namespace welmoth {
namespace {

SeriesTable table;

struct Series {
  std::string name;
  int first_year;
  int last_year;
  std::vector<double> rows;  // rows 0 up to the year count
};

// Reads `text` as the series table file with the given column count and
// flag, and gives back every series as the reader leaves it.
std::vector<Series> read(const std::string& text, int columns, float flag) {
  static int first_years[column_capacity], last_years[column_capacity], counts[column_capacity];
  static std::string names[column_capacity];
  platform::LineReader file;
  file.open_text(text, "14");
  int column_count = columns;
  read_table(file, row_capacity, table, first_years, last_years, counts, column_count, names, flag);
  std::vector<Series> series;
  for (int i = 0; i < column_count; ++i) {
    const auto column = table.column(i);
    series.push_back({names[i], first_years[i], last_years[i],
                      std::vector<double>(column.begin(), column.begin() + counts[i])});
  }
  return series;
}

std::string name(const char* text) {
  std::string s(text);
  s.resize(name_length, ' ');
  return s;
}

TEST(ReadTable, SeriesMoveIntoTheColumnLeftOfThemWithTheirNames) {
  // The column count decides how many of the file's columns are read; the
  // columns beyond it are skipped.
  const std::string text = "year a b\n1990 1 10\n1991 2 20\n1992 3 30\n";
  const struct {
    int columns;
    std::vector<Series> series;
  } cases[] = {
      {3, {{name("a"), 1990, 1992, {1, 2, 3}}, {name("b"), 1990, 1992, {10, 20, 30}}}},
      {2, {{name("a"), 1990, 1992, {1, 2, 3}}}},
  };
  for (const auto& c : cases) {
    const auto s = read(text, c.columns, -999.0f);
    ASSERT_EQ(s.size(), c.series.size()) << c.columns;
    for (std::size_t i = 0; i < s.size(); ++i) {
      EXPECT_EQ(s[i].name, c.series[i].name) << c.columns;
      EXPECT_EQ(s[i].first_year, c.series[i].first_year) << c.columns;
      EXPECT_EQ(s[i].last_year, c.series[i].last_year) << c.columns;
      EXPECT_EQ(s[i].rows, c.series[i].rows) << c.columns;
    }
  }
}

TEST(ReadTable, MissingEndsAreLeftOutAndTheSeriesMovesUp) {
  const struct {
    const char* what;
    const char* text;
    float flag;
    int first_year, last_year;
    std::vector<double> rows;
  } cases[] = {
      {"leading", "y a\n1990 -999\n1991 -999.00\n1992 5\n1993 6\n", -999.0f, 1992, 1993, {5, 6}},
      {"trailing", "y a\n1990 5\n1991 6\n1992 -999\n", -999.0f, 1990, 1991, {5, 6}},
      {"only the last", "y a\n1990 -99.5\n1991 -99.5\n1992 7\n", -99.5f, 1992, 1992, {7}},
      {"only the first", "y a\n1990 7\n1991 -9999\n1992 -9999\n", -9999.0f, 1990, 1990, {7}},
      {"inside kept in its row", "y a\n1990 -999\n1991 1\n1992 -999\n1993 3\n", -999.0f, 1991,
       1993, {1, -999, 3}},
      // -99.9 has no exact single-precision form: widened, the flag is not
      // the number written in the file, so nothing is missing.
      {"flag without single form", "y a\n1990 -99.9\n1991 1\n1992 -99.9\n", -99.9f, 1990, 1992,
       {-99.9, 1, -99.9}},
      // The year is the first value truncated toward zero.
      {"fractional years", "y a\n1990.7 1\n1991.2 2\n", -999.0f, 1990, 1991, {1, 2}},
  };
  for (const auto& c : cases) {
    const auto s = read(c.text, 2, c.flag);
    ASSERT_EQ(s.size(), 1u) << c.what;
    EXPECT_EQ(s[0].first_year, c.first_year) << c.what;
    EXPECT_EQ(s[0].last_year, c.last_year) << c.what;
    EXPECT_EQ(s[0].rows, c.rows) << c.what;
  }
}

TEST(ReadTable, SeriesWithoutRowsHaveYearCountZero) {
  // Every value missing; years running backwards; no year record at all.
  EXPECT_TRUE(read("y a b\n1990 -999 1\n1991 -999 2\n", 3, -999.0f)[0].rows.empty());
  EXPECT_TRUE(read("y a\n1992 1\n1991 2\n1990 3\n", 2, -999.0f)[0].rows.empty());
  const auto none = read("y a b\n", 3, -999.0f);
  ASSERT_EQ(none.size(), 2u);
  EXPECT_TRUE(none[0].rows.empty());
  EXPECT_TRUE(none[1].rows.empty());
}

TEST(ReadTable, HeaderNames) {
  const auto s = read(
      "year 'two words' \"it''s\",a_name_longer_than_twenty_chars\t'x' extra names\n1 1 2 3 4\n",
      5, -999.0f);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(s[0].name, name("two words"));
  EXPECT_EQ(s[1].name, name("it''s"));
  EXPECT_EQ(s[2].name, "a_name_longer_than_t");
  EXPECT_EQ(s[3].name, name("x"));
  EXPECT_EQ(s[3].rows, (std::vector<double>{4}));
}

TEST(ReadTable, RecordsAreFreeForm) {
  // A record goes on over the next line; the rest of its last line is
  // skipped; a "/" leaves the rest of the row at 0; a record that the end of
  // the file cuts short does not count.
  const auto s = read("y a b\n1990 1\n 2 99 99\n1991 3 /\n1992,5,6\n1993 7", 3, -999.0f);
  EXPECT_EQ(s[0].rows, (std::vector<double>{1, 3, 5}));
  EXPECT_EQ(s[1].rows, (std::vector<double>{2, 0, 6}));
  EXPECT_EQ(s[1].last_year, 1992);
}

TEST(ReadTable, HeaderAskingForMoreNamesTakesThemFromTheNextLine) {
  const auto s = read("y a\n1990 1 2\n1991 3 4\n1992 5 6\n", 3, -999.0f);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].name, name("a"));
  EXPECT_EQ(s[1].name, name("1990"));
  EXPECT_EQ(s[0].first_year, 1991);
  EXPECT_EQ(s[0].rows, (std::vector<double>{3, 5}));
}

// The error report's reason, or "" when the read succeeds.
std::string failure(const std::string& text, int columns) {
  try {
    read(text, columns, -999.0f);
  } catch (const platform::ErrorReport& e) {
    EXPECT_EQ(e.statement, "READ");
    EXPECT_EQ(e.unit, "14");
    return e.reason;
  }
  return "";
}

TEST(ReadTable, Failures) {
  EXPECT_EQ(failure("", 2), "End of file");
  EXPECT_EQ(failure("y a b\n", 4), "End of file");
  EXPECT_EQ(failure("y a\n1990 1\n1991 x\n", 2), "Bad value during list input");

  std::string full = "y a\n";
  for (int r = 0; r < row_capacity; ++r) full += std::to_string(1000 + r) + " 1\n";
  EXPECT_EQ(failure(full, 2), "");
  EXPECT_EQ(failure(full + "9999 1\n", 2),
            "The series table file has more than 2500 year records");
  EXPECT_EQ(failure(full + "9999", 2), "");  // cut short: not a record

}

// The year count comes from the years alone: years that jump give a series
// more years than the table has rows, which the reader leaves to its caller.
TEST(ReadTable, YearCountsPastTheRowsAreKept) {
  static int first_years[column_capacity], last_years[column_capacity], counts[column_capacity];
  static std::string names[column_capacity];
  const struct {
    const char* text;
    int count;
  } cases[] = {
      {"y a\n1990 1\n4489 1\n", 2500},
      {"y a\n1990 1\n4490 1\n", 2501},
      {"y a\n-2147483648 1\n2147483647 1\n", 2147483647},  // 2^32 years held at the top
  };
  for (const auto& c : cases) {
    platform::LineReader file;
    file.open_text(c.text, "14");
    int column_count = 2;
    read_table(file, row_capacity, table, first_years, last_years, counts, column_count, names,
               -999.0f);
    EXPECT_EQ(counts[0], c.count) << c.text;
    EXPECT_EQ(table.column(0)[1], 1.0) << c.text;
  }
}

}  // namespace
}  // namespace welmoth
