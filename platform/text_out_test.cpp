#include "platform/text_out.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/test_support.h"

namespace platform {
namespace {

TEST(TextOut, AnExistingFileStartsEmptyAtItsOpen) {
  const test_support::ScratchFolder folder;
  const std::string name = folder / "text_out_test.txt";
  std::ofstream(name) << "an earlier run's\nlonger\ncontents\n";
  TextOut out;
  out.open(11, name);
  EXPECT_EQ(test_support::read_whole(name), "");  // before any record, so an interrupted run leaves no stale lines
  out.close();
  EXPECT_EQ(test_support::read_whole(name), "");
  std::ofstream(name) << "an earlier run's\nlonger\ncontents\n";
  out.open(11, name);
  out.write("(i4)", {7});
  out.close();
  EXPECT_EQ(test_support::read_whole(name), "   7\n");
  out.open(11, name);
  out.close(/*remove=*/true);
  EXPECT_FALSE(std::ifstream(name).good());
}

TEST(TextOut, ADeviceIsWrittenAsItIs) {
  // Nothing to empty: opening and writing it is no error.
  TextOut out;
  EXPECT_NO_THROW(out.open(11, "/dev/null"));
  EXPECT_NO_THROW(out.write("(i4)", {7}));
  EXPECT_NO_THROW(out.close());
}

}  // namespace
}  // namespace platform
