#include "series/plot_device.h"

#include <cstdlib>

namespace series {

std::string screen_plot_device() {
  if (const char* device = std::getenv("SCREEN_PLOT_DEVICE"); device != nullptr && *device != '\0') {
    return device;
  }
  const char* display = std::getenv("DISPLAY");
  return (display != nullptr && *display != '\0') ? "xwin" : "null";
}

}  // namespace series
