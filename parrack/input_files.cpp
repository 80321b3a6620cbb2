/*
 * Finds Parrack's input files and reads their records. open_input_file checks a default name with
 * entry_exists and, while no entry exists, asks on the console for another name, then opens the
 * name found on unit 10. read_fixed_record then takes one line from that reader for each record.
 */
#include "parrack/input_files.h"

#include <sys/stat.h>

#include "platform/console.h"
#include "platform/error_report.h"
#include "platform/fixed_read.h"
#include "platform/text.h"
#include "platform/text_out.h"

namespace parrack {

bool entry_exists(std::string_view name) {
  // An empty name ends the run with an error report before stat is called.
  if (name.empty()) throw platform::ErrorReport("Bad file specification", "INQUIRE", "*");
  struct stat st {};
  return ::stat(std::string(name).c_str(), &st) == 0;
}

std::string open_input_file(platform::LineReader& in, std::string_view default_name,
                            platform::FormatText prompt, std::string_view stop_message) {
  std::string name(default_name);
  while (!entry_exists(name)) {
    platform::say(prompt);
    const std::string typed = platform::read_line();
    // A leading "/" ends the run, so the user can stop asking.
    if (typed.starts_with('/')) platform::stop(stop_message);
    name = platform::file_name(typed);
  }
  in.open(10, name);
  return name;
}

platform::ReadStatus read_fixed_record(platform::LineReader& in, int& year, std::span<float> values) {
  // Static, so the layout is parsed once, on the first call, and shared by every later record.
  static const platform::FixedLayout layout("(i5,12000f8.3)");
  const auto line = in.next_line();
  // A missing line is end of file, while a line that does not fit the layout is bad.
  if (!line) return platform::ReadStatus::end_of_file;
  return layout.read(*line, {year, values}) ? platform::ReadStatus::ok : platform::ReadStatus::bad;
}

}  // namespace parrack
