// Parrack's two input files: each has a default name beside the program and
// is asked for only when that is missing; and the reconstruction records in
// their fixed layout.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/format.h"
#include "platform/free_read.h"
#include "platform/line_reader.h"

namespace parrack {

inline constexpr std::string_view default_xy_file = "Dummy_XY_Coordinates.txt";
inline constexpr std::string_view default_reconstruction_file = "Dummy_Reconstructions.txt";

// Whether the file system has an entry of that name (a file, a folder, one
// that cannot be read: any entry). An empty name is the run-ending error
// report: it names no entry to look for.
bool entry_exists(std::string_view name);

// Tries `default_name`, then asks with `prompt` until a typed name exists;
// an answer beginning with "/" stops the run with `stop_message`. Opens the
// file found on `in` (unit 10): a folder, or a file that will not open, ends
// the run with the error report. Returns the name opened.
std::string open_input_file(platform::LineReader& in, std::string_view default_name,
                            platform::FormatText prompt, std::string_view stop_message);

// One reconstruction record: the next line in the layout "(i5,12000f8.3)".
// A line that breaks the layout is `bad`; a record never goes on over the
// next line.
platform::ReadStatus read_fixed_record(platform::LineReader& in, int& year, std::span<float> values);

}  // namespace parrack
