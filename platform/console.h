// The terminal side of a dialogue: answers read from standard input (unit
// "*"), one answer a line. The end of input at a question is the run-ending
// error report.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/free_read.h"

namespace platform {

// One whole line, as typed (read with "(a)").
std::string read_line();

// A text answer cut or blank-padded to `width` characters.
std::string read_text(std::size_t width);

// The answer character: the first character of the line, a blank for an
// empty line.
char read_answer();

// A free-form answer: one list from standard input.
ReadStatus read_answer_values(std::initializer_list<Target> targets);  // end of input: error report
void read_answer_values_or_fail(std::initializer_list<Target> targets);

}  // namespace platform
