// What the unit tests of every module share: a scratch folder of the test's
// own, a file read whole, and standard output and standard error caught
// while a piece of code runs.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace test_support {

// The whole contents of a file, byte for byte ("" when it will not open).
inline std::string read_whole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An empty folder named after the running test, removed with everything in
// it when the object goes. CTest runs the tests of one program side by side,
// so each test needs a folder no other test writes to.
class ScratchFolder {
 public:
  ScratchFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(testing::TempDir()) /
            (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The texts a piece of code wrote on standard output and standard error.
struct Output {
  std::string out, err;
};

// Runs `body` with descriptors 1 and 2 sent to files, so that what is
// written through the C streams and straight to the descriptors is caught
// alike, and gives both texts. The descriptors are put back however `body`
// ends.
inline Output capture_output(const std::function<void()>& body) {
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
  std::fflush(stdout);
  std::fflush(stderr);
  result.out = out.restore();
  result.err = err.restore();
  return result;
}

}  // namespace test_support
