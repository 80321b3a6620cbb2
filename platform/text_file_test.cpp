#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::string contents(const std::string& name) {
  std::ifstream f(name);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(TextOut, AnExistingFileStartsEmptyAtItsOpen) {
  const std::string name = ::testing::TempDir() + "text_file_test.txt";
  std::ofstream(name) << "an earlier run's\nlonger\ncontents\n";
  TextOut out;
  out.open(11, name);
  EXPECT_EQ(contents(name), "");  // before any record, so an interrupted run leaves no stale lines
  out.close();
  EXPECT_EQ(contents(name), "");
  std::ofstream(name) << "an earlier run's\nlonger\ncontents\n";
  out.open(11, name);
  out.write("(i4)", {7});
  out.close();
  EXPECT_EQ(contents(name), "   7\n");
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
