// slow_pipes ANSWERS TRANSCRIPT PROGRAM: runs PROGRAM with standard input
// and standard output pipes whose program ends are non-blocking, as some
// launchers leave them. The answers go in at most 64 bytes a millisecond,
// and standard output is read 4 KB every 2 milliseconds, a reader a little
// slower than the program; what is read goes into TRANSCRIPT. Standard
// error is the helper's own. Exits with the program's status (128 + the
// signal when a signal ended it), or 2 after 60 seconds.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

void nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

void sleep_ms(long ms) {
  timespec t{0, ms * 1000000};
  nanosleep(&t, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: slow_pipes ANSWERS TRANSCRIPT PROGRAM\n");
    return 2;
  }
  std::ifstream answers_file(argv[1], std::ios::binary);
  const std::string answers((std::istreambuf_iterator<char>(answers_file)), std::istreambuf_iterator<char>());
  std::FILE* transcript = std::fopen(argv[2], "wb");
  int in[2], out[2];
  if (!answers_file || transcript == nullptr || pipe(in) != 0 || pipe(out) != 0) {
    std::perror("slow_pipes");
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  // Both ends non-blocking: the program's, as the case to test, and ours, so
  // that this one loop never waits on either.
  for (int fd : {in[0], in[1], out[0], out[1]}) nonblocking(fd);
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_DFL);
    dup2(in[0], 0);
    dup2(out[1], 1);
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    execl(argv[3], argv[3], static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  close(out[1]);

  std::size_t given = 0;
  int status = 0;
  bool ended = false, output_open = true;
  char piece[4096];
  for (int ms = 0; output_open || !ended; ++ms) {
    if (ms > 60000) {
      kill(pid, SIGKILL);
      return 2;
    }
    if (in[1] >= 0) {
      const std::size_t size = std::min<std::size_t>(64, answers.size() - given);
      const ssize_t n = write(in[1], answers.data() + given, size);
      if (n > 0) given += static_cast<std::size_t>(n);
      if (given == answers.size() || (n < 0 && errno == EPIPE)) {
        close(in[1]);
        in[1] = -1;
      }
    }
    if (output_open && ms % 2 == 0) {
      const ssize_t n = read(out[0], piece, sizeof piece);
      if (n > 0) std::fwrite(piece, 1, static_cast<std::size_t>(n), transcript);
      if (n == 0) output_open = false;
    }
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
    sleep_ms(1);
  }
  std::fclose(transcript);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
