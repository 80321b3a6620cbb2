// Sundrel's two input files: each is asked for by name, again and again
// until one opens; the reconstruction records are read free-form (see
// region::read_free_record).
#pragma once

#include <string>

#include "platform/format.h"
#include "platform/line_reader.h"

namespace sundrel {

// Asks with `prompt` for a file name until a file of that name opens on `in`
// (unit 10); a name that does not open is asked for again, without a
// message. Returns the 80-character text as typed: the file opened is that
// text without its leading and trailing blanks, while the echo shows the
// text itself.
std::string open_input_file(platform::LineReader& in, platform::FormatText prompt);

}  // namespace sundrel
