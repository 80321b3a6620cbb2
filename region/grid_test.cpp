#include "region/grid.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/run.h"

namespace region {
namespace {

struct Pair {
  float lat, lon;
};

std::vector<Pair> read_pairs(const std::string& text, int order) {
  platform::LineReader in;
  in.open_text(text, "10");
  read_grid_points(in, "xy.txt", order);
  std::vector<Pair> pairs;
  for (int i = 0; i < grid_points().count; ++i) pairs.push_back({grid_points().lat[i], grid_points().lon[i]});
  return pairs;
}

TEST(GridPoints, PairsReadLineByLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Pair> pairs;
  };
  const Case cases[] = {
      {"header line skipped", "lat lon\n1 2\n3 4\n", {{1, 2}, {3, 4}}},
      {"comma, tab, CRLF, no final line feed", "1,2\r\n3\t4\r\n5 , 6", {{1, 2}, {3, 4}, {5, 6}}},
      {"one number pairs with the next line", "1\n2 9\n3 4\n", {{1, 2}, {3, 4}}},
      {"third number ignored", "1 2 3\n4 5\n", {{1, 2}, {4, 5}}},
      {"empty line supplies nothing", "1 2\n\n3 4\n", {{1, 2}, {3, 4}}},
      {"bad line in the middle", "1 2\nx y\n3 4\n", {{1, 2}, {3, 4}}},
      {"incomplete last pair dropped", "1 2\n3", {{1, 2}}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    const auto pairs = read_pairs(c.text, 1);
    ASSERT_EQ(pairs.size(), c.pairs.size()) << c.name;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      EXPECT_EQ(pairs[i].lat, c.pairs[i].lat) << c.name;
      EXPECT_EQ(pairs[i].lon, c.pairs[i].lon) << c.name;
    }
  }
}

TEST(GridPoints, LongitudeFirstOrder) {
  const auto pairs = read_pairs("10 -5\n", 2);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].lat, -5.0f);
  EXPECT_EQ(pairs[0].lon, 10.0f);
}

TEST(GridPoints, MoreThanTheLimitIsReported) {
  std::string text;
  for (int i = 0; i < max_grid_points; ++i) text += "1 2\n";
  EXPECT_EQ(read_pairs(text, 1).size(), std::size_t(max_grid_points));
  try {
    read_pairs(text + "3 4\n", 1);
    FAIL() << "no error report";
  } catch (const platform::ErrorReport& e) {
    EXPECT_NE(e.reason.find("xy.txt"), std::string::npos);
    EXPECT_NE(e.reason.find("12000"), std::string::npos);
  }
}

TEST(GridPoints, DatelineMovesNegativeLongitudesOnly) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float before[] = {-1.0f, -180.0f, 0.0f, 170.0f, nan};
  const float after[] = {359.0f, 180.0f, 0.0f, 170.0f, nan};
  grid_points().count = 5;
  for (int i = 0; i < 5; ++i) grid_points().lon[i] = before[i];
  move_across_dateline();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(grid_points().lon[i], after[i]);
  EXPECT_TRUE(std::isnan(grid_points().lon[4]));
}

void read_records(const std::string& text, int points) {
  grid_points().count = points;
  platform::LineReader in;
  in.open_text(text, "10");
  read_reconstruction(in, "recon.txt", read_free_record);
}

TEST(Reconstruction, RecordsFillRowsFromTheFirstYear) {
  // A bad record is skipped and the next fills its row; a record may go on
  // over the next line; later years play no part in the labels.
  read_records("header\n1850 1 2\n1851 x 4\n1900 5\n6\n1700 7 8 9\n", 2);
  const Reconstruction& rec = reconstruction();
  EXPECT_EQ(rec.first_year, 1850);
  EXPECT_EQ(rec.years, 3);
  EXPECT_EQ(rec.last_year, 1852);
  const float expected[3][2] = {{1, 2}, {5, 6}, {7, 8}};
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 2; ++k) EXPECT_EQ(rec.row(r)[k], expected[r][k]);
  }
}

TEST(Reconstruction, SlashKeepsTheRestOfTheRow) {
  read_records("h\n1 1 2 3\n", 3);
  read_records("h\n1 4 /\n", 3);
  EXPECT_EQ(reconstruction().years, 1);
  EXPECT_EQ(reconstruction().row(0)[0], 4.0f);
  EXPECT_EQ(reconstruction().row(0)[1], 2.0f);
  EXPECT_EQ(reconstruction().row(0)[2], 3.0f);
}

TEST(Reconstruction, HeaderOnly) {
  for (const char* text : {"header\n", "header"}) {
    reconstruction() = {};
    read_records(text, 2);
    EXPECT_EQ(reconstruction().first_year, 0);
    EXPECT_EQ(reconstruction().last_year, -1);
    EXPECT_EQ(reconstruction().years, 0);
  }
}

TEST(Reconstruction, EmptyFileAndTooManyRecordsAreReported) {
  EXPECT_THROW(read_records("", 1), platform::ErrorReport);
  std::string text = "header\n";
  for (int y = 0; y < max_years; ++y) text += std::to_string(1000 + y) + "\n";
  read_records(text, 0);
  EXPECT_EQ(reconstruction().years, max_years);
  try {
    read_records(text + "9999\n", 0);
    FAIL() << "no error report";
  } catch (const platform::ErrorReport& e) {
    EXPECT_NE(e.reason.find("recon.txt"), std::string::npos);
    EXPECT_NE(e.reason.find("2500"), std::string::npos);
  }
}

}  // namespace
}  // namespace region
