/*
 * Tests the grid point and reconstruction readers on in-memory text, and the dateline move.
 * read_pairs and read_records open a LineReader on the given text, run the reader and hand back
 * what it stored. The file names "xy.txt" and "recon.txt" are what the limit tests look for in the
 * error reason. GridPoints objects are kept static because of their size. Each reconstruction test
 * allocates its own table without zeroing it and reads only the rows that records filled.
 */
#include "region/grid.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/error_report.h"

namespace region {
namespace {

struct Pair {
  float lat, lon;
};

std::vector<Pair> read_pairs(const std::string& text, CoordinateOrder order) {
  // Reused across calls; read_grid_points resets count each time, so earlier pairs beyond the new
  // count are never copied out.
  static GridPoints points;
  platform::LineReader in;
  in.open_text(text, "10");
  read_grid_points(in, "xy.txt", order, points);
  std::vector<Pair> pairs;
  // Only the first count slots are taken; slots past it may still hold pairs from an earlier call.
  for (int i = 0; i < points.count; ++i) pairs.push_back({points.lat[i], points.lon[i]});
  return pairs;
}

TEST(GridPoints, PairsReadLineByLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Pair> pairs;  // latitude, longitude
    // Defaults to latitude first, so only the last case names an order.
    CoordinateOrder order = CoordinateOrder::latitude_first;
  };
  // A line that does not read as numbers, such as "lat lon" or "x y", is skipped. A lone number
  // takes its partner from the next line and the rest of that line is dropped: "1\n2 9" gives (1,
  // 2). A pair cut off by the end of the file is not stored.
  const Case cases[] = {
      {"header line skipped", "lat lon\n1 2\n3 4\n", {{1, 2}, {3, 4}}},
      {"comma, tab, CRLF, no final line feed", "1,2\r\n3\t4\r\n5 , 6", {{1, 2}, {3, 4}, {5, 6}}},
      {"one number pairs with the next line", "1\n2 9\n3 4\n", {{1, 2}, {3, 4}}},
      {"third number ignored", "1 2 3\n4 5\n", {{1, 2}, {4, 5}}},
      {"empty line supplies nothing", "1 2\n\n3 4\n", {{1, 2}, {3, 4}}},
      {"bad line in the middle", "1 2\nx y\n3 4\n", {{1, 2}, {3, 4}}},
      {"incomplete last pair dropped", "1 2\n3", {{1, 2}}},
      {"empty file", "", {}},
      {"longitude first", "10 -5\n", {{-5, 10}}, CoordinateOrder::longitude_first},
  };
  for (const Case& c : cases) {
    const auto pairs = read_pairs(c.text, c.order);
    // ASSERT stops this case before the loop below indexes past the shorter vector.
    ASSERT_EQ(pairs.size(), c.pairs.size()) << c.name;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(pairs[i].lat, c.pairs[i].lat) << c.name;
      EXPECT_EQ(pairs[i].lon, c.pairs[i].lon) << c.name;
    }
  }
}

TEST(GridPoints, MoreThanTheLimitIsReported) {
  std::string text;
  // Exactly the limit reads without error; the next test adds one more pair to get the report.
  for (int i = 0; i < max_grid_points; ++i) text += "1 2\n";
  EXPECT_EQ(read_pairs(text, CoordinateOrder::latitude_first).size(), std::size_t(max_grid_points));
  try {
    read_pairs(text + "3 4\n", CoordinateOrder::latitude_first);
    FAIL() << "no error report";
  } catch (const platform::ErrorReport& e) {
    // The reason must name both the file and the limit.
    EXPECT_NE(e.reason.find("xy.txt"), std::string::npos);
    EXPECT_NE(e.reason.find("12000"), std::string::npos);
  }
}

TEST(GridPoints, DatelineMovesNegativeLongitudesOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float before[] = {-1.0f, -180.0f, 0.0f, 170.0f, nan};
  const float after[] = {359.0f, 180.0f, 0.0f, 170.0f, nan};
  static GridPoints points;
  points.count = 5;
  for (int i = 0; i < 5; ++i) points.lon[i] = before[i];
  move_across_dateline(points);
  // The NaN entry is checked apart, because NaN never compares equal.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(points.lon[i], after[i]);
  EXPECT_TRUE(std::isnan(points.lon[4]));
}

// A reconstruction of its own for each test. Its rows start unset, as
// nothing reads a row that no record filled; the pages that no record
// reaches are never touched.
std::unique_ptr<Reconstruction> new_table() { return std::make_unique_for_overwrite<Reconstruction>(); }

// The records of these tests are read free-form, as Sundrel reads its own
// (region/ knows no program's reader): a record may go on over several lines.
platform::ReadStatus read_free_record(platform::LineReader& in, int& year, std::span<float> values) {
  // Year and values read as one free-form list, so a record goes on over lines until width values
  // are read.
  return platform::read_free(in, {year, values});
}

// Reads `text` as the reconstruction file into `rec`.
const Reconstruction& read_records(Reconstruction& rec, const std::string& text, int width) {
  platform::LineReader in;
  in.open_text(text, "10");
  read_reconstruction(in, "recon.txt", read_free_record, width, rec);
  return rec;
}

TEST(Reconstruction, RecordsFillRowsFromTheFirstYear) {
  const auto table = new_table();
  // A bad record is skipped and the next fills its row; a record may go on
  // over the next line; later years play no part in the labels.
  const Reconstruction& rec = read_records(*table, "header\n1850 1 2\n1851 x 4\n1900 5\n6\n1700 7 8 9\n", 2);
  // Trace: "1850 1 2" fills row 0, "1851 x 4" is bad and skipped, "1900 5 / 6" fills row 1 with
  // {5, 6}, and "1700 7 8 9" fills row 2 with {7, 8}, leaving 9 unused. So there are 3 years, and
  // last_year is 1850 + 3 - 1.
  EXPECT_EQ(rec.first_year, 1850);
  EXPECT_EQ(rec.years, 3);
  EXPECT_EQ(rec.last_year, 1852);
  const float expected[3][2] = {{1, 2}, {5, 6}, {7, 8}};
  for (int r = 0; r < 3; ++r) {
    ASSERT_EQ(rec.row(r).size(), 2u);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(rec.row(r)[k], expected[r][k]);
  }
}

TEST(Reconstruction, YearsCountOnPastTheLargestWholeNumber) {
  const auto table = new_table();
  // 2147483647 + 3 - 1 = 2147483649 in 64 bits; the years 0 of the later records play no part.
  const Reconstruction& rec = read_records(*table, "h\n2147483647 1\n0 2\n0 3\n", 1);
  EXPECT_EQ(rec.first_year, 2147483647);
  EXPECT_EQ(rec.last_year, std::int64_t{2147483649});
  // A single row leaves last_year equal to the smallest 32-bit first year.
  EXPECT_EQ(read_records(*table, "h\n-2147483648 1\n", 1).last_year, -2147483648);
}

TEST(Reconstruction, SlashKeepsTheRestOfTheRow) {
  const auto table = new_table();
  // Both reads share one table: the "/" in the second record ends it after one value, so row 0
  // keeps 2 and 3 from the first read.
  read_records(*table, "h\n1 1 2 3\n", 3);
  const Reconstruction& rec = read_records(*table, "h\n1 4 /\n", 3);
  EXPECT_EQ(rec.years, 1);
  EXPECT_EQ(rec.row(0)[0], 4.0f);
  EXPECT_EQ(rec.row(0)[1], 2.0f);
  EXPECT_EQ(rec.row(0)[2], 3.0f);
}

TEST(Reconstruction, HeaderOnly) {
  const auto table = new_table();
  // Covers the header with and without a final line feed; zero rows give last_year 0 + 0 - 1.
  for (const char* text : {"header\n", "header"}) {
    const Reconstruction& rec = read_records(*table, text, 2);
    EXPECT_EQ(rec.first_year, 0);
    EXPECT_EQ(rec.last_year, -1);
    EXPECT_EQ(rec.years, 0);
  }
}

TEST(Reconstruction, EmptyFileAndTooManyRecordsAreReported) {
  const auto table = new_table();
  // Empty text has no header line, so read_reconstruction throws before reading any record.
  EXPECT_THROW(read_records(*table, "", 1), platform::ErrorReport);
  std::string text = "header\n";
  for (int y = 0; y < max_years; ++y) text += std::to_string(1000 + y) + "\n";
  // With width 0 each record is just a year; 2500 records fit, and the 2501st lands in the spare
  // row and is reported.
  EXPECT_EQ(read_records(*table, text, 0).years, max_years);
  try {
    read_records(*table, text + "9999\n", 0);
    FAIL() << "no error report";
  } catch (const platform::ErrorReport& e) {
    EXPECT_NE(e.reason.find("recon.txt"), std::string::npos);
    EXPECT_NE(e.reason.find("2500"), std::string::npos);
  }
}

}  // namespace
}  // namespace region
