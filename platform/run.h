// How a run ends: a stop (status 0), the error report (status 255), or a
// signal (its own status, 128 + its number, to the shell); and the pause.
// Code anywhere throws (error_report.h); the program's main catches in
// run_program, which closes every file first. A signal closes every file in
// its handler.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// A pause: the message as one line beginning with a blank on standard output,
// then one input line is read; the end of input there is the error report
// (End of file, READ statement, unit *), as at any question.
void pause(std::string_view message);

// Makes descriptors 0, 1 and 2 valid (the null device on any that is
// closed), so that no file opened later takes one of them.
void make_standard_descriptors_valid();

// First makes the standard descriptors valid and installs the signal
// handling of signals.h (SIGINT, SIGTERM, SIGHUP: files written out and
// closed, then the signal's own status; SIGPIPE ignored, so a write to a
// closed pipe gives the error report). Then sets the working directory to
// the folder that holds the program (a failure is ignored), runs `body`,
// and turns a Stop or an ErrorReport into its output and exit status;
// every open file is flushed and closed, also when a library calls exit().
int run_program(const char* argv0, const std::function<void()>& body);

}  // namespace platform
