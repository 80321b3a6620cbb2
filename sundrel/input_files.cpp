/*
 * Asks for an input file's name until that name opens, and reads one free-form reconstruction
 * record of a year and its grid values.
 */
#include "sundrel/input_files.h"

#include "platform/console.h"
#include "platform/text.h"
#include "platform/text_out.h"

namespace sundrel {

std::string open_input_file(platform::LineReader& in, platform::FormatText prompt) {
  for (;;) {
    platform::say(prompt);
    std::string typed = platform::fixed_text(platform::read_line(), 80);
    const auto open_error = in.try_open(10, platform::file_name(typed));
    // A name that fails to open is dropped and the prompt shown again; only this return leaves the
    // loop.
    if (!open_error) return typed;
  }
}

platform::ReadStatus read_free_record(platform::LineReader& in, int& year, std::span<float> values) {
  return platform::read_free(in, {year, values});
}

}  // namespace sundrel
