#include "platform/signals.h"

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace signal_state {

volatile std::sig_atomic_t held = 0;
volatile std::sig_atomic_t pending = 0;
volatile std::sig_atomic_t in_write = 0;

namespace {
void (*write_out_before_end)() = nullptr;
}

void end_run(int sig) {
  held = 1;  // from here on a further signal is only noted
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (write_out_before_end != nullptr) write_out_before_end();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
  ::_exit(128 + sig);  // not reached: the default action ends the process
}

}  // namespace signal_state

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void on_ending_signal(int sig) {
  if (signal_state::held != 0 && signal_state::in_write == 0) {
    signal_state::pending = sig;
    return;
  }
  signal_state::end_run(sig);
}

}  // namespace

void end_run_cleanly_on_signals(void (*write_out)()) {
  signal_state::write_out_before_end = write_out;
  struct sigaction act {};
  act.sa_handler = on_ending_signal;
  sigemptyset(&act.sa_mask);
  // One handler at a time: a second signal waits until the first has ended
  // the run. No SA_RESTART: a call that the handler only noted a signal in
  // returns, so the signal is acted on as soon as its caller looks.
  for (const int sig : kEndingSignals) sigaddset(&act.sa_mask, sig);
  act.sa_flags = 0;
  for (const int sig : kEndingSignals) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    ::sigaction(sig, &act, nullptr);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace platform
