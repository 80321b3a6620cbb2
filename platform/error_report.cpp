/*
 * Builds the three-line report, each line marked "? " and ended by a newline.
 */
#include "platform/error_report.h"

namespace platform {

std::string report_text(const ErrorReport& e) {
  return "? Run-time error\n? " + e.reason + "\n? " + e.statement + " statement, unit " + e.unit + "\n";
}

}  // namespace platform
