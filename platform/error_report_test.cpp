/*
 * Checks that the report has three lines, each starting with "? ", carrying reason, statement and
 * unit.
 */
#include "platform/error_report.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ErrorReport, EveryLineBeginsWithTheMark) {
  EXPECT_EQ(report_text(ErrorReport("End of file", "READ", "*")),
            "? Run-time error\n? End of file\n? READ statement, unit *\n");
}

}  // namespace
}  // namespace platform
