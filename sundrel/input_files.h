// Sundrel's two input files: each is asked for by name, again and again
// until one opens; and the reconstruction records, read free-form.
#pragma once

#include <span>
#include <string>

#include "platform/format.h"
#include "platform/free_read.h"
#include "platform/line_reader.h"

namespace sundrel {

// Asks with `prompt` for a file name until a file of that name opens on `in`
// (unit 10); a name that does not open is asked for again, without a
// message. Returns the 80-character text as typed: the file opened is that
// text without its leading and trailing blanks, while the echo shows the
// text itself.
std::string open_input_file(platform::LineReader& in, platform::FormatText prompt);

// One reconstruction record, read free-form: the year and one value per
// grid point; it may go on over as many lines as it needs.
platform::ReadStatus read_free_record(platform::LineReader& in, int& year, std::span<float> values);

}  // namespace sundrel
