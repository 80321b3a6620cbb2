/*
 * Checks the span form of the reader and the error report that check_read throws. Both tests open
 * in-memory text on unit "9", so the unit named in a report can be compared with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error_report.h"
#include "platform/free_read.h"

namespace platform {
namespace {

TEST(FreeReadTargetList, ReadsAListOfTargetsMadeAtRunTime) {
  LineReader in;
  in.open_text("'a b' c\nd e\n", "9");
  std::vector<std::string> names(3, std::string(4, ' '));
  // Each string becomes a text Target holding a pointer to its element, so names must keep its
  // elements in place while targets is used.
  std::vector<Target> targets(names.begin(), names.end());
  read_free_or_fail(in, targets);
  EXPECT_EQ(names, (std::vector<std::string>{"a b ", "c   ", "d   "}));
  // The three names take "a b", "c" and "d", and "e" is skipped with its line, so the next read
  // finds the end of the file.
  EXPECT_EQ(read_free(in, targets), ReadStatus::end_of_file);
}

TEST(FreeReadTargetList, CheckReadGivesTheReportOfAFailedRead) {
  LineReader in;
  in.open_text("", "9");
  EXPECT_NO_THROW(check_read(ReadStatus::ok, in));
  for (const auto& [status, reason] : {std::pair{ReadStatus::end_of_file, "End of file"},
                                       std::pair{ReadStatus::bad, "Bad value during list input"}}) {
    try {
      check_read(status, in);
      ADD_FAILURE() << reason;
    } catch (const ErrorReport& e) {
      EXPECT_EQ(e.reason, reason);
      EXPECT_EQ(e.statement, "READ");
      EXPECT_EQ(e.unit, "9");
    }
  }
}

}  // namespace
}  // namespace platform
