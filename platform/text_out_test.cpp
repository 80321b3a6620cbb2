#include "platform/text_out.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

TEST(TextOut, AnExistingFileIsEmptiedByItsFirstRecordOnly) {
  const test_support::ScratchFolder folder;
  const std::string name = folder / "text_out_test.txt";
  const std::string earlier = "an earlier run's\nlonger\ncontents\n";
  std::ofstream(name) << earlier;
  TextOut out;
  out.open(11, name);
  EXPECT_EQ(test_support::read_whole(name), earlier);  // a run that ends here loses nothing
  out.close();
  EXPECT_EQ(test_support::read_whole(name), earlier);

  out.open(11, name);
  out.write("(i4)", {7});
  // Emptied by the write statement itself, before its record goes out: a
  // run killed from here on leaves no old line behind its own.
  EXPECT_EQ(test_support::read_whole(name), "");
  out.flush();
  out.write("(i4)", {8});
  out.close();
  EXPECT_EQ(test_support::read_whole(name), "   7\n   8\n");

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
