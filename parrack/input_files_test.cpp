#include "parrack/input_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/error_report.h"
#include "tests/support/scratch_folder.h"

namespace parrack {
namespace {

TEST(InputFiles, RecordsOneLineEachInTheFixedLayout) {
  platform::LineReader in;
  // CRLF ends, a tab, a line ending after its year, an empty line, a line
  // that breaks the layout and a last line without a line feed.
  in.open_text(
      " 1850  -0.250  12.125\r\n"
      "1851\t 1.5\r\n"
      " 1852\n"
      "\n"
      " 1853   1.5x0   2.000\n"
      " 1854  -99999     NaN");
  struct Row {
    platform::ReadStatus status;
    int year;
    std::vector<float> values;
  };
  const float nan = std::nanf("");
  const std::vector<Row> expect{
      {platform::ReadStatus::ok, 1850, {-0.25f, 12.125f}},
      {platform::ReadStatus::ok, 1851, {1.5f, 0.0f}},  // the tab stands for blanks to column 8
      {platform::ReadStatus::ok, 1852, {0.0f, 0.0f}},
      {platform::ReadStatus::ok, 0, {0.0f, 0.0f}},
      {platform::ReadStatus::bad, 0, {}},
      {platform::ReadStatus::ok, 1854, {-99.999f, nan}},
  };
  for (const Row& r : expect) {
    int year = -1;
    std::vector<float> values(2, 7.0f);
    ASSERT_EQ(read_fixed_record(in, year, values), r.status);
    if (r.status != platform::ReadStatus::ok) continue;
    EXPECT_EQ(year, r.year);
    EXPECT_EQ(values[0], r.values[0]);
    if (std::isnan(r.values[1])) {
      EXPECT_TRUE(std::isnan(values[1]));
    } else {
      EXPECT_EQ(values[1], r.values[1]);
    }
  }
  int year = 0;
  std::vector<float> values(2);
  EXPECT_EQ(read_fixed_record(in, year, values), platform::ReadStatus::end_of_file);
}

TEST(InputFiles, ExistenceTest) {
  const test_support::ScratchFolder dir;
  std::filesystem::create_directory(dir / "folder");
  std::ofstream(dir / "file.txt") << "1 2\n";
  EXPECT_TRUE(entry_exists((dir / "file.txt").string()));
  EXPECT_TRUE(entry_exists((dir / "folder").string()));  // any entry counts
  EXPECT_FALSE(entry_exists((dir / "none.txt").string()));
  EXPECT_THROW(entry_exists(""), platform::ErrorReport);
}

}  // namespace
}  // namespace parrack
