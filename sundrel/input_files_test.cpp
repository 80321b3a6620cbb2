#include "sundrel/input_files.h"

#include <gtest/gtest.h>

#include <vector>

namespace sundrel {
namespace {

// A record is a year and one value per grid point, free-form: it goes on
// over as many lines as it needs, a "/" ends it and leaves the rest of the
// values as they were, and a value that does not read makes it bad.
TEST(InputFiles, RecordsReadFreeForm) {
  platform::LineReader in;
  in.open_text("1850 1.5\n\n-2 3\n1851, 4 /\n1852 x 5 6\n1853 7\n");
  struct Row {
    platform::ReadStatus status;
    int year;
    std::vector<float> values;
  };
  const std::vector<Row> expect{
      {platform::ReadStatus::ok, 1850, {1.5f, -2.0f, 3.0f}},
      {platform::ReadStatus::ok, 1851, {4.0f, 9.0f, 9.0f}},
      {platform::ReadStatus::bad, 0, {}},
  };
  for (const Row& r : expect) {
    int year = 0;
    std::vector<float> values(3, 9.0f);
    ASSERT_EQ(read_free_record(in, year, values), r.status);
    if (r.status != platform::ReadStatus::ok) continue;
    EXPECT_EQ(year, r.year);
    EXPECT_EQ(values, r.values);
  }
  int year = 0;
  std::vector<float> values(3);
  EXPECT_EQ(read_free_record(in, year, values), platform::ReadStatus::end_of_file);
}

}  // namespace
}  // namespace sundrel
