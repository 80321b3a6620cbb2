#include "platform/run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/line_reader.h"
#include "platform/text_file.h"

namespace platform {
namespace {

TEST(Run, ErrorReportLines) {
  EXPECT_EQ(report_text(ErrorReport("End of file", "READ", "*")),
            "? Run-time error\n? End of file\n? READ statement, unit *\n");
}

TEST(Run, StopsAndReportsEndTheRunWithTheirStatus) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program("x", [] { stop("done here"); }), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "done here\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program("x", [] { stop(); }), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program("x", [] { throw ErrorReport("No such file or directory", "OPEN", "10"); }), 255);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "? Run-time error\n? No such file or directory\n? OPEN statement, unit 10\n");
}

TEST(Run, FilesAreCompleteOnEveryWayOut) {
  const std::string name = ::testing::TempDir() + "run_test_out.txt";
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program("x",
                        [&] {
                          static TextOut f;
                          f.open(12, name);
                          f.write("(i4)", {1});
                          throw ErrorReport("End of file", "READ", "*");
                        }),
            255);
  testing::internal::GetCapturedStderr();
  LineReader in;
  in.open(10, name);
  auto l = in.next_line();
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(*l, "   1");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(Run, APromptLeftOpenStaysOpenAsTheRunEnds) {
  // A stop or an error report writes nothing more on standard output.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(run_program("x",
                        [] {
                          say("(1x,'Enter it',t20,'==> ',$)");
                          throw ErrorReport("End of file", "READ", "*");
                        }),
            255);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), " Enter it" + std::string(10, ' ') + "==> ");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(RunDeathTest, FilesReachTheDiskWhenALibraryEndsTheRun) {
  const std::string name = ::testing::TempDir() + "run_test_exit.txt";
  std::remove(name.c_str());
  EXPECT_EXIT(run_program("x",
                          [&] {
                            TextOut f;  // never closed: the library exits past it
                            f.open(12, name);
                            f.write("(i4)", {42});
                            std::exit(1);
                          }),
              ::testing::ExitedWithCode(1), "");
  LineReader in;
  in.open(10, name);
  auto l = in.next_line();
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(*l, "  42");
}

}  // namespace
}  // namespace platform
