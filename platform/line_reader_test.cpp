/*
 * Tests LineReader on in-memory text for line ends, carriage returns and tabs. It also reads a
 * file whose middle line is longer than the 1 MiB read chunk and checks the system text for opens
 * that fail.
 */
#include "platform/line_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

std::vector<std::string> lines_of(LineReader& in) {
  std::vector<std::string> v;
  while (auto l = in.next_line()) v.emplace_back(*l);
  return v;
}

TEST(LineReader, EndsCarriageReturnsAndTabs) {
  LineReader in;
  in.open_text("a\r\n\r\n\tb\nab\tc\r\nlast");
  // "\tb" becomes eight blanks and b; in "ab\tc" the tab fills to column 8, giving six blanks;
  // "last" needs no line feed.
  EXPECT_EQ(lines_of(in), (std::vector<std::string>{"a", "", "        b", "ab      c", "last"}));
  in.open_text("");
  EXPECT_TRUE(lines_of(in).empty());
  // A lone line feed gives one empty line, while empty text gives none.
  in.open_text("\n");
  EXPECT_EQ(lines_of(in), (std::vector<std::string>{""}));
}

TEST(LineReader, FilesWithLongLines) {
  const test_support::ScratchFolder folder;
  const std::string name = folder / "line_reader_test.txt";
  // Three million bytes span several chunks, so next_line must refill while keeping what it has
  // already scanned.
  std::string long_line(3'000'000, '7');
  {
    std::ofstream f(name, std::ios::binary);
    f << "header\n" << long_line << "\nend";
  }
  LineReader in;
  ASSERT_FALSE(in.try_open(10, name).has_value());
  EXPECT_EQ(in.unit(), "10");
  auto v = lines_of(in);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1], long_line);
  EXPECT_EQ(v[2], "end");
}

TEST(LineReader, OpenFailuresGiveTheSystemsText) {
  LineReader in;
  auto err = in.try_open(10, "/nonexistent-folder/file.txt");
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(*err, "No such file or directory");
  err = in.try_open(10, ::testing::TempDir());
  ASSERT_TRUE(err.has_value());
  // A folder can be opened, but try_open refuses it with the text for EISDIR.
  EXPECT_EQ(*err, "Is a directory");
}

}  // namespace
}  // namespace platform
