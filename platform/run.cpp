#include "platform/run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/descriptor.h"
#include "platform/error_report.h"
#include "platform/line_reader.h"
#include "platform/signals.h"
#include "platform/text_out.h"

namespace platform {

void pause(std::string_view message) {
  TextOut& out = TextOut::standard_output();
  std::string line = " ";
  line += message;
  out.write("(a)", {line});
  // The end of input here ends the run, as at any question.
  if (!LineReader::standard_input().next_line()) throw ErrorReport("End of file", "READ", "*");
}

void make_standard_descriptors_valid() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor, so this one; dup2 in case it is not.
    const int null_fd = ::open("/dev/null", O_RDWR);
    if (null_fd >= 0 && null_fd != fd) {
      ::dup2(null_fd, fd);
      ::close(null_fd);
    }
  }
}

namespace {

void enter_program_folder(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0 != nullptr) exe = std::filesystem::absolute(argv0, ec);
  if (!ec && exe.has_parent_path()) std::filesystem::current_path(exe.parent_path(), ec);
  // A failure to change the folder is ignored: names then resolve where we are.
}

void write_stderr(const std::string& text) { write_all(2, text); }

}  // namespace

int run_program(const char* argv0, const std::function<void()>& body) {
  // Before any file is opened: a closed standard stream would otherwise hand
  // its descriptor to the first file, and prompts or the error report would
  // land in it.
  make_standard_descriptors_valid();
  end_run_cleanly_on_signals(write_out_all_files_now);
  enter_program_folder(argv0);
  // A library may end the run itself (PLplot exits with status 1 when it
  // gives up, e.g. on a plot file it cannot create): the files written so
  // far must still reach the disk. The registry of open files is made
  // first, so that it outlives the handler.
  TextOut::standard_output();
  std::atexit([] { close_all_files(); });
  try {
    body();
    close_all_files();
    return 0;
  } catch (const Stop& s) {
    close_all_files();
    if (!s.message.empty()) write_stderr(s.message + "\n");
    return 0;
  } catch (const ErrorReport& e) {
    close_all_files();
    write_stderr(report_text(e));
    return 255;
  } catch (const std::exception& e) {
    close_all_files();
    write_stderr(report_text(ErrorReport(e.what(), "Internal", "*")));
    return 255;
  }
}

}  // namespace platform
