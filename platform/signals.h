// Interrupts: SIGINT, SIGTERM and SIGHUP end the run with the signal's own
// status, once every open file has been written out and closed; SIGPIPE is
// ignored, so that a write to a closed pipe fails and gives the error report.
//
// This module knows nothing of files: run control hands the handler the
// file writer's write-out (text_out.h) when it installs it, and the file
// writer holds signals around its work with SignalsHeld.
//
// The handler writes out the buffers of the open files. It must never find
// a buffer half-way through an append, nor the list of open files half-way
// through a change: such work runs inside a SignalsHeld section, and a
// signal that comes in meanwhile is only noted, to be acted on as the
// section ends. A section costs two stores and a load, no system call.
//
// One call inside a section is let through: a write(2) to a pipe or
// terminal (TextOut marks it with `in_write`), which may wait for a reader
// that never reads. A signal then ends the run at once: nothing is half
// changed while the kernel waits.
#pragma once

#include <atomic>
#include <csignal>

namespace platform {

// Installs the handlers, which call `write_out` before the run ends: it
// must be async-signal-safe, given that no SignalsHeld section is under way.
// A signal that was ignored when the program started stays ignored, as for
// a run in the background or under nohup.
void end_run_cleanly_on_signals(void (*write_out)());

namespace signal_state {
extern volatile std::sig_atomic_t held;     // inside a SignalsHeld section
extern volatile std::sig_atomic_t pending;  // a signal that came in meanwhile
extern volatile std::sig_atomic_t in_write;  // inside a write that may wait: act at once
// Calls the write-out given to end_run_cleanly_on_signals, then ends the
// run by `sig` itself.
[[noreturn]] void end_run(int sig);
}  // namespace signal_state

class SignalsHeld {
 public:
  SignalsHeld() : outer_(signal_state::held) {
    signal_state::held = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
  }
  ~SignalsHeld() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
    signal_state::held = outer_;
    if (outer_ == 0 && signal_state::pending != 0) signal_state::end_run(signal_state::pending);
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  std::sig_atomic_t outer_;
};

}  // namespace platform
