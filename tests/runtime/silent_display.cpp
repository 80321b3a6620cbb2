// silent_display: an X display that takes connections and never answers, as
// a stopped X server or a stuck forwarded connection does. It listens on
// 127.0.0.1, port 6000 + N, for the first display number N from 50 up whose
// port is free, writes N and a line end, and then waits until it is killed
// (at most a minute, so that it never outlives its test for long). The
// connections are never accepted: the system completes them, the client
// sends its greeting and waits for an answer that never comes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

int main() {
  for (int display = 50; display < 100; ++display) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) break;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(6000 + display));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(s, 16) == 0) {
      std::printf("%d\n", display);
      std::fflush(stdout);
      alarm(60);
      for (;;) pause();
    }
    close(s);
  }
  std::fputs("silent_display: no free port\n", stderr);
  return 1;
}
