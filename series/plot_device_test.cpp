#include "series/plot_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run.h"

namespace series {
namespace {

// PLplot's devices as this system's PLplot lists them: svg and pdf write
// files although PLplot does not list them so.
const PlplotDevices plplot{{"xwin", "ps", "psc", "xfig", "null", "mem", "svg", "pdf"}, {"ps", "psc", "xfig"}};

TEST(UsableScreenDevices, AreThoseThatWriteNoFileAndNeedNoMemory) {
  EXPECT_EQ(usable_screen_devices(plplot), (std::vector<std::string>{"xwin", "null"}));
  const PlplotDevices more{{"pdfcairo", "qtwidget", "xcairo", "pngqt", "memcairo", "wxwidgets", "wxpng", "null"}, {}};
  EXPECT_EQ(usable_screen_devices(more), (std::vector<std::string>{"qtwidget", "xcairo", "wxwidgets", "null"}));
}

enum class Display { unset, opens, dead };

struct Case {
  const char* what;
  const char* setting;
  Display display;
  std::string device, notice;
  int display_tries;  // the display is tried only where its answer decides
};

TEST(ChooseScreenPlotDevice, Choices) {
  const Case cases[] = {
      {"unset, no display: nothing drawn, nothing said", nullptr, Display::unset, "null", "", 0},
      {"unset, a display that opens", nullptr, Display::opens, "xwin", "", 1},
      {"empty is unset", "", Display::opens, "xwin", "", 1},
      {"unset, a display that does not open", nullptr, Display::dead, "null",
       "Plots are off: the display DISPLAY=:99 does not open, so the screen plot device is null.", 1},
      {"null, whatever the display", "null", Display::dead, "null", "", 0},
      {"xwin with a display that opens", "xwin", Display::opens, "xwin", "", 1},
  };
  for (const Case& c : cases) {
    int tries = 0;
    const char* display = c.display == Display::unset ? nullptr : c.display == Display::opens ? ":0" : ":99";
    const ScreenDeviceChoice choice = choose_screen_plot_device(
        c.setting, display, [&] { ++tries; return c.display == Display::opens; }, plplot);
    EXPECT_EQ(choice.device, c.device) << c.what;
    EXPECT_EQ(choice.notice, c.notice) << c.what;
    EXPECT_EQ(tries, c.display_tries) << c.what;
  }
}

TEST(ChooseScreenPlotDevice, WithoutXwinTheDefaultIsNull) {
  const PlplotDevices no_xwin{{"null", "psc"}, {"psc"}};
  const ScreenDeviceChoice choice = choose_screen_plot_device(nullptr, ":0", [] { return true; }, no_xwin);
  EXPECT_EQ(choice.device, "null");
  EXPECT_EQ(choice.notice, "Plots are off: PLplot has no xwin device, so the screen plot device is null.");
}

TEST(ChooseScreenPlotDevice, RefusedSettingsAreTheErrorReport) {
  const struct {
    const char* setting;
    Display display;
    std::string reason;
  } cases[] = {
      {"bogus", Display::opens, "SCREEN_PLOT_DEVICE=bogus is not a PLplot device; usable devices: xwin null"},
      {"svg", Display::opens, "SCREEN_PLOT_DEVICE=svg shows no window; usable devices: xwin null"},
      {"psc", Display::opens, "SCREEN_PLOT_DEVICE=psc shows no window; usable devices: xwin null"},
      {"mem", Display::opens, "SCREEN_PLOT_DEVICE=mem shows no window; usable devices: xwin null"},
      {"XWIN", Display::opens, "SCREEN_PLOT_DEVICE=XWIN is not a PLplot device; usable devices: xwin null"},
      {"xwin", Display::dead,
       "SCREEN_PLOT_DEVICE=xwin, but the display DISPLAY=:99 does not open; usable devices: xwin null"},
      {"xwin", Display::unset, "SCREEN_PLOT_DEVICE=xwin, but DISPLAY is not set; usable devices: xwin null"},
  };
  for (const auto& c : cases) {
    const char* display = c.display == Display::unset ? nullptr : c.display == Display::opens ? ":0" : ":99";
    try {
      choose_screen_plot_device(c.setting, display, [&] { return c.display == Display::opens; }, plplot);
      ADD_FAILURE() << c.setting << " was accepted";
    } catch (const platform::ErrorReport& e) {
      EXPECT_EQ(e.reason, c.reason);
      EXPECT_EQ(e.statement, "OPEN");
      EXPECT_EQ(e.unit, "*");
    }
  }
}

TEST(XDisplayOpens, ADisplayWithNoServerDoesNotOpen) {
  EXPECT_FALSE(x_display_opens("/nonexistent/socket:0"));
}

}  // namespace
}  // namespace series
