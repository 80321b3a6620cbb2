/*
 * Catches what code writes on descriptors 1 and 2 by pointing both at temporary files for the
 * length of one call, then reading the files back; run_as_program builds on this to run a body
 * through platform::run_program and keep its exit status.
 */
#include "tests/support/output_capture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/run.h"

namespace test_support {

Output capture_output(const std::function<void()>& body) {
  struct Redirect {
    int fd, saved;
    std::FILE* file;
    explicit Redirect(int descriptor) : fd(descriptor), saved(dup(descriptor)), file(std::tmpfile()) {
      dup2(fileno(file), fd);
    }
    std::string restore() {
      dup2(saved, fd);
      close(saved);
      std::string text;
      std::rewind(file);
      char chunk[4096];
      for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
      std::fclose(file);
      return text;
    }
  };
  // Text already buffered in the C streams is flushed first, so it reaches the real terminal
  // instead of landing in the capture.
  std::fflush(stdout);
  std::fflush(stderr);
  Redirect out(1), err(2);
  Output result;
  try {
    body();
  } catch (...) {
    std::fflush(stdout);
    std::fflush(stderr);
    out.restore();
    err.restore();
    throw;
  }
  // Flushing again before restore moves what body left in the stream buffers into the files, so it
  // is part of the returned text.
  std::fflush(stdout);
  std::fflush(stderr);
  result.out = out.restore();
  result.err = err.restore();
  return result;
}


RunResult run_as_program(const std::function<void()>& body) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  int status = -1;
  const Output output = capture_output([&] { status = platform::run_program("unit_test", body); });
  std::filesystem::current_path(cwd);
  return {status, output.out, output.err};
}

}  // namespace test_support
