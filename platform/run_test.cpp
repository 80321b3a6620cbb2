/*
 * Tests that each way a run can end leaves the expected exit status, standard error report and
 * standard output, and leaves every file written so far complete on disk. The ways covered are a
 * stop, an error report, a library's std::exit, a pause at the end of input, ending signals and a
 * write to a closed pipe. run_as_program gives back the status and the captured out and err text.
 * The death tests run their body in a child process, so closing descriptors, raising signals or
 * exiting there leaves the test process alone.
 */
#include "platform/run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/error_report.h"
#include "platform/line_reader.h"
#include "platform/signals.h"
#include "platform/text_out.h"
#include "tests/support/output_capture.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

// A stop with text writes that text and a newline to err, with status 0, and a bare stop writes
// nothing. An error report gives status 255 and three lines: the heading, the report's text, then
// the statement and the unit.
TEST(Run, StopsAndReportsEndTheRunWithTheirStatus) {
  test_support::RunResult run = test_support::run_as_program([] { stop("done here"); });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "done here\n");
  run = test_support::run_as_program([] { stop(); });
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  run = test_support::run_as_program([] { throw ErrorReport("No such file or directory", "OPEN", "10"); });
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "? Run-time error\n? No such file or directory\n? OPEN statement, unit 10\n");
}

TEST(Run, FilesAreCompleteOnEveryWayOut) {
  const test_support::ScratchFolder folder;
  const std::string name = folder / "run_test_out.txt";
  EXPECT_EQ(test_support::run_as_program([&] {
              // Static, so no destructor closes the file while the lambda unwinds from the throw:
              // the record must reach the disk by the run's own ending.
              static TextOut f;
              f.open(12, name);
              f.write("(i4)", {1});
              throw ErrorReport("End of file", "READ", "*");
            }).status,
            255);
  // (i4) right-justifies 1 in four columns, so the file must hold "   1".
  LineReader in;
  in.open(10, name);
  auto l = in.next_line();
  ASSERT_TRUE(l.has_value());
  EXPECT_EQ(*l, "   1");
}

TEST(Run, APromptLeftOpenStaysOpenAsTheRunEnds) {
  // A stop or an error report writes nothing more on standard output.
  const test_support::RunResult run = test_support::run_as_program([] {
    // 1x gives one blank and 'Enter it' fills columns 2 to 9, so t20 adds 10 blanks for columns 10
    // to 19 before '==> '. The $ leaves the line without its newline.
    say("(1x,'Enter it',t20,'==> ',$)");
    throw ErrorReport("End of file", "READ", "*");
  });
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, " Enter it" + std::string(10, ' ') + "==> ");
}

TEST(RunDeathTest, FilesReachTheDiskWhenALibraryEndsTheRun) {
  const test_support::ScratchFolder folder;
  const std::string name = folder / "run_test_exit.txt";
  // std::exit skips the unwinding of f, so only the run's own exit path can bring "  42" to the
  // disk.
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

TEST(Run, APauseGoesOnAfterALineAndEndsTheRunAtTheEndOfInput) {
  struct Case {
    const char* input;
    int status;
    const char* report;
  };
  const Case cases[] = {
      {"\n", 0, ""},
      {"", 255, "? Run-time error\n? End of file\n? READ statement, unit *\n"},
  };
  // A blank input line lets the pause go on to the stop, with status 0. Empty input ends the run
  // with the READ end-of-file report on unit * and status 255. Standard output is the same in both
  // cases.
  for (const Case& c : cases) {
    // Unit * is given the case's text before each run, so neither case reads what the other left.
    LineReader::standard_input().open_text(c.input, "*");
    const test_support::RunResult run = test_support::run_as_program([] {
      pause(" ");
      stop();
    });
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.report);
    EXPECT_EQ(run.out, "  \n");
  }
}

TEST(RunDeathTest, ClosedStandardDescriptorsAreNeverTakenByAFile) {
  const test_support::ScratchFolder folder;
  const std::string name = folder / "run_test_fd.txt";
  // Each closed descriptor gets the null device; a file opened afterwards
  // gets a descriptor above 2.
  EXPECT_EXIT(
      {
        ::close(0);
        ::close(2);
        make_standard_descriptors_valid();
        const bool valid = ::fcntl(0, F_GETFD) != -1 && ::fcntl(2, F_GETFD) != -1;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0664);
        std::_Exit(valid && fd > 2 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(RunDeathTest, AFileOnAStandardDescriptorIsStillClosedAndEmptied) {
  // Without the check at start a file may take descriptor 2: it is the
  // file's all the same, so its first record empties it, and it is closed.
  const test_support::ScratchFolder folder;
  const std::string name = folder / "run_test_fd2.txt";
  // The earlier contents are longer than the new record, so any old bytes left behind would show
  // after "   5\n".
  FILE* old = std::fopen(name.c_str(), "w");
  std::fputs("an earlier run's\nlonger\ncontents\n", old);
  std::fclose(old);
  EXPECT_EXIT(
      {
        ::close(2);
        TextOut f;
        f.open(12, name);
        f.write("(i4)", {5});
        f.close();
        std::_Exit(::fcntl(2, F_GETFD) == -1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(test_support::read_whole(name), "   5\n");
}

TEST(RunDeathTest, ASignalEndsTheRunWithTheFilesAsWrittenSoFar) {
  // Raised outside and inside a write statement's section: either way the
  // run ends by the signal itself, and every record written is in the file.
  const test_support::ScratchFolder folder;
  const std::string name = folder / "run_test_signal.txt";
  // Six children: each of the three ending signals, raised both outside and inside a SignalsHeld
  // section.
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    for (const bool held : {false, true}) {
      std::remove(name.c_str());
      EXPECT_EXIT(run_program("x",
                              [&] {
                                static TextOut f;
                                f.open(12, name);
                                f.write("(i4)", {1});
                                if (held) {
                                  SignalsHeld section;
                                  ::raise(sig);  // noted only, until the section ends
                                  // This record goes in only because the raised signal waits until
                                  // the section ends.
                                  f.write("(i4)", {2});
                                } else {
                                  ::raise(sig);
                                }
                                // Reached only if the signal failed to end the run, and then the
                                // exit code 3 fails KilledBySignal.
                                std::_Exit(3);
                              }),
                  ::testing::KilledBySignal(sig), "")
          << sig << " " << held;
      EXPECT_EQ(test_support::read_whole(name), held ? "   1\n   2\n" : "   1\n") << sig << " " << held;
    }
  }
}

TEST(RunDeathTest, AClosedPipeGivesTheErrorReport) {
  EXPECT_EXIT(
      {
        int p[2];
        if (::pipe(p) != 0) std::_Exit(2);
        ::close(p[0]);
        ::dup2(p[1], 1);
        std::_Exit(run_program("x", [] { say("(1x,'Enter it',t20,'==> ',$)"); }));
      },
      ::testing::ExitedWithCode(255), "\\? Run-time error\n\\? Broken pipe\n\\? WRITE statement, unit \\*\n");
}

}  // namespace
}  // namespace platform
