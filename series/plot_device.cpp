#include "series/plot_device.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/run.h"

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

[[noreturn]] void refuse(const std::string& why, const std::vector<std::string>& usable) {
  throw platform::ErrorReport("SCREEN_PLOT_DEVICE=" + why + "; usable devices: " + joined(usable), "OPEN", "*");
}

std::string display_text(const char* display) {
  return display == nullptr ? "DISPLAY is not set" : "the display DISPLAY=" + std::string(display) + " does not open";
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
                                             const std::function<bool()>& display_opens,
                                             const PlplotDevices& devices) {
  const std::vector<std::string> usable = usable_screen_devices(devices);
  const auto opens = [&] { return display != nullptr && display_opens(); };
  if (setting == nullptr || *setting == '\0') {
    if (!opens()) {
      if (display == nullptr) return {"null", ""};
      return {"null", "Plots are off: " + display_text(display) + ", so the screen plot device is null."};
    }
    if (!contains(usable, "xwin")) {
      return {"null", "Plots are off: PLplot has no xwin device, so the screen plot device is null."};
    }
    return {"xwin", ""};
  }
  const std::string name(setting);
  if (contains(usable, name)) {
    if (name == "xwin" && !opens()) refuse("xwin, but " + display_text(display), usable);
    return {name, ""};
  }
  if (contains(devices.all, name)) refuse(name + " shows no window", usable);
  refuse(name + " is not a PLplot device", usable);
}

bool x_display_opens(const char* display) {
  using Open = void* (*)(const char*);
  // Loaded once and kept: PLplot's xwin driver uses the same library.
  static void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (x11 == nullptr) return false;
  const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  if (open == nullptr) return false;
  // The connection is kept for the run, never closed: an X server whose last
  // client leaves starts afresh (a bare virtual server does), and for that
  // moment refuses new clients, such as PLplot opening its window next.
  return open(display) != nullptr;
}

void check_screen_plot_device() {
  const char* display = environment("DISPLAY");
  ScreenDeviceChoice choice = choose_screen_plot_device(
      environment("SCREEN_PLOT_DEVICE"), display, [display] { return x_display_opens(display); }, plplot_devices());
  if (!choice.notice.empty()) {
    const std::string line = choice.notice + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  kept_choice() = std::move(choice);
}

const std::string& screen_plot_device() {
  if (!kept_choice()) check_screen_plot_device();
  return kept_choice()->device;
}

}  // namespace series
