#include "series/plot_device.h"

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/descriptor.h"
#include "platform/error_report.h"

namespace series {

namespace {

// Devices that do not show a window although PLplot's driver descriptions
// do not list them as writing a file: some file devices are described as
// interactive (svg and pdf among them), and the memory and external-context
// devices draw into something the caller must supply.
constexpr std::string_view not_windows[] = {
    "bmpqt", "cgm", "epscairo", "epsqt", "extcairo", "extqt", "gif", "jpeg",
    "jpgqt", "mem", "memcairo", "memqt", "pdf", "pdfcairo", "pdfqt", "plmeta",
    "png", "pngcairo", "pngqt", "ppmqt", "ps", "psc", "pscairo", "pstex",
    "psttf", "psttfc", "svg", "svgcairo", "svgqt", "tiffqt", "wxpng", "xfig",
};

bool contains(const std::vector<std::string>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) {
    if (!s.empty()) s += ' ';
    s += n;
  }
  return s;
}

// The bytes of the character at s[i] when it is shown as it stands: a
// printable ASCII character or a whole UTF-8 sequence other than a C1
// control character (U+0080 to U+009F). 0 when the byte is shown escaped.
std::size_t shown_as_is(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return b >= 0x20 && b < 0x7F && b != '"' && b != '\\' ? 1 : 0;
  const std::size_t length = b >= 0xC2 && b < 0xE0 ? 2 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xF0 && b < 0xF5 ? 4 : 0;
  if (length == 0 || i + length > s.size()) return 0;
  // The second byte's range rules out overlong forms (after E0 and F0),
  // the surrogates U+D800 to U+DFFF (after ED), code points past U+10FFFF
  // (after F4) and the C1 controls (after C2).
  const unsigned char second = byte(i + 1);
  const unsigned char low = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : b == 0xC2 ? 0xA0 : 0x80;
  const unsigned char high = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
  if (second < low || second > high) return 0;
  for (std::size_t k = i + 2; k < i + length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
  }
  return length;
}

std::string escaped(unsigned char b) {
  switch (b) {
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: {
      constexpr char hex[] = "0123456789abcdef";
      return {'\\', 'x', hex[b >> 4], hex[b & 0xF]};
    }
  }
}

// A value from the environment as the reports show it: quoted, its control
// characters escaped and a very long value cut (marked by "..." after the
// closing quote), so that it cannot break or flood the one line it is on.
std::string quoted(std::string_view value) {
  constexpr std::size_t longest = 64;  // characters between the quotes
  std::string text = "\"";
  std::size_t shown = 0;
  for (std::size_t i = 0; i < value.size();) {
    const std::size_t length = shown_as_is(value, i);
    const std::string piece =
        length > 0 ? std::string(value.substr(i, length)) : escaped(static_cast<unsigned char>(value[i]));
    shown += length > 0 ? 1 : piece.size();
    if (shown > longest) return text + "\"...";
    text += piece;
    i += std::max<std::size_t>(length, 1);
  }
  return text + "\"";
}

[[noreturn]] void refuse(const std::string& why, const std::vector<std::string>& usable) {
  throw platform::ErrorReport("SCREEN_PLOT_DEVICE=" + why + "; usable devices: " + joined(usable), "OPEN", "*");
}

std::string display_text(const char* display, DisplayAnswer answer) {
  if (display == nullptr) return "DISPLAY is not set";
  const std::string named = "the display DISPLAY=" + quoted(display);
  if (answer == DisplayAnswer::silent) {
    return named + " did not answer within " + std::to_string(display_wait.count()) + " seconds";
  }
  return named + " does not open";
}

std::string_view without_blanks(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::optional<ScreenDeviceChoice>& kept_choice() {
  static std::optional<ScreenDeviceChoice> choice;
  return choice;
}

const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::vector<std::string> usable_screen_devices(const PlplotDevices& devices) {
  std::vector<std::string> usable;
  for (const std::string& d : devices.all) {
    if (contains(devices.file_oriented, d)) continue;
    if (std::find(std::begin(not_windows), std::end(not_windows), d) != std::end(not_windows)) continue;
    usable.push_back(d);
  }
  return usable;
}

ScreenDeviceChoice choose_screen_plot_device(const char* setting, const char* display,
                                             const std::function<DisplayAnswer()>& try_display,
                                             const PlplotDevices& devices) {
  const std::vector<std::string> usable = usable_screen_devices(devices);
  const auto answer = [&] { return display != nullptr ? try_display() : DisplayAnswer::fails; };
  const std::string name(without_blanks(setting != nullptr ? setting : ""));
  if (name.empty()) {
    const DisplayAnswer a = answer();
    if (a != DisplayAnswer::opens) {
      if (display == nullptr) return {"null", ""};
      return {"null", "Plots are off: " + display_text(display, a) + ", so the screen plot device is null."};
    }
    if (!contains(usable, "xwin")) {
      return {"null", "Plots are off: PLplot has no xwin device, so the screen plot device is null."};
    }
    return {"xwin", ""};
  }
  if (contains(usable, name)) {
    // null alone draws nothing; every other device opens a window.
    if (name != "null") {
      const DisplayAnswer a = answer();
      if (a != DisplayAnswer::opens) refuse(quoted(name) + ", but " + display_text(display, a), usable);
    }
    return {name, ""};
  }
  if (contains(devices.all, name)) refuse(quoted(name) + " shows no window", usable);
  refuse(quoted(name) + " is not a PLplot device", usable);
}

DisplayAnswer try_x_display(const char* display) {
  using Open = void* (*)(const char*);
  // Loaded once and kept: PLplot's xwin driver uses the same library.
  static void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (x11 == nullptr) return DisplayAnswer::fails;
  const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  if (open == nullptr) return DisplayAnswer::fails;

  // XOpenDisplay has no time limit of its own, so it runs on a thread of its
  // own that we stop waiting for. A thread still stuck when the wait is over
  // is left behind; it shares only this state, which it keeps alive.
  struct Attempt {
    std::string display;
    std::mutex mutex;
    std::condition_variable done;
    std::optional<bool> opened;
  };
  auto attempt = std::make_shared<Attempt>();
  attempt->display = display;
  const auto run = [attempt, open] {
    // The connection is kept for the run, never closed: an X server whose
    // last client leaves starts afresh (a bare virtual server does), and for
    // that moment refuses new clients, such as PLplot opening its window next.
    const bool opened = open(attempt->display.c_str()) != nullptr;
    const std::lock_guard<std::mutex> lock(attempt->mutex);
    attempt->opened = opened;
    attempt->done.notify_one();
  };
  // The thread starts with every signal blocked, so that an interrupt during
  // the wait reaches the main thread, whose handlers end the run.
  sigset_t all, kept;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &kept);
  std::thread thread;
  try {
    thread = std::thread(run);
  } catch (const std::system_error&) {
    // No thread to spare: no plots rather than a wait without end.
  }
  pthread_sigmask(SIG_SETMASK, &kept, nullptr);
  if (!thread.joinable()) return DisplayAnswer::fails;

  std::unique_lock<std::mutex> lock(attempt->mutex);
  if (!attempt->done.wait_for(lock, display_wait, [&] { return attempt->opened.has_value(); })) {
    thread.detach();
    return DisplayAnswer::silent;
  }
  const bool opened = *attempt->opened;
  lock.unlock();
  thread.join();
  return opened ? DisplayAnswer::opens : DisplayAnswer::fails;
}

void check_screen_plot_device() {
  const char* display = environment("DISPLAY");
  ScreenDeviceChoice choice = choose_screen_plot_device(
      environment("SCREEN_PLOT_DEVICE"), display, [display] { return try_x_display(display); }, plplot_devices());
  if (!choice.notice.empty()) {
    platform::write_all(2, choice.notice + "\n");
  }
  kept_choice() = std::move(choice);
}

const std::string& screen_plot_device() {
  if (!kept_choice()) check_screen_plot_device();
  return kept_choice()->device;
}

}  // namespace series
