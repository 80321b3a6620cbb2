/*
 * Tests the screen device rules apart from the environment: the fixed device table `plplot` plays
 * PLplot's two lists, and each display is a lambda that returns a chosen answer, sometimes
 * counting its calls. The tests check the device and notice chosen, how often the display is
 * asked, the reason, statement and unit of each refusal, and the quoting of odd values through
 * both the report and the notice. Only the last test touches a real X library.
 */
#include "series/plot_device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error_report.h"

namespace series {
namespace {

// PLplot's devices as a PLplot with two window devices lists them: svg and
// pdf write files although PLplot does not list them so.
const PlplotDevices plplot{{"xwin", "ps", "psc", "xfig", "null", "mem", "svg", "pdf", "xcairo"}, {"ps", "psc", "xfig"}};

// The file-oriented list removes ps, psc and xfig, and the fixed list removes mem, svg, pdf,
// pdfcairo, pngqt, memcairo and wxpng. What stays keeps the order of PLplot's full list, which is
// why null follows xcairo in the second case.
TEST(UsableScreenDevices, AreThoseThatWriteNoFileAndNeedNoMemory) {
  EXPECT_EQ(usable_screen_devices(plplot), (std::vector<std::string>{"xwin", "null", "xcairo"}));
  const PlplotDevices more{{"pdfcairo", "qtwidget", "xcairo", "pngqt", "memcairo", "wxwidgets", "wxpng", "null"}, {}};
  EXPECT_EQ(usable_screen_devices(more), (std::vector<std::string>{"qtwidget", "xcairo", "wxwidgets", "null"}));
}

// Both unset and dead answer fails. They differ in the name: unset gives a null DISPLAY, so the
// display is never asked and no notice is written.
enum class Display { unset, opens, dead, silent };

const char* display_name(Display d) {
  return d == Display::unset ? nullptr : d == Display::opens ? ":0" : d == Display::dead ? ":99" : ":98";
}

DisplayAnswer answer_of(Display d) {
  if (d == Display::opens) return DisplayAnswer::opens;
  return d == Display::silent ? DisplayAnswer::silent : DisplayAnswer::fails;
}

struct Case {
  const char* what;
  const char* setting;
  Display display;
  std::string device, notice;
  int display_tries;  // the display is tried only where its answer decides
};

// For example, " null\t" with a silent display is trimmed to "null". null draws nothing, so the
// display is not asked (0 tries) and no notice is given. With the setting unset and ":99" dead,
// the display is asked once and the notice names it.
TEST(ChooseScreenPlotDevice, Choices) {
  const Case cases[] = {
      {"unset, no display: nothing drawn, nothing said", nullptr, Display::unset, "null", "", 0},
      {"unset, a display that opens", nullptr, Display::opens, "xwin", "", 1},
      {"empty is unset", "", Display::opens, "xwin", "", 1},
      {"blanks are unset", " \t ", Display::opens, "xwin", "", 1},
      {"unset, a display that does not open", nullptr, Display::dead, "null",
       R"(Plots are off: the display DISPLAY=":99" does not open, so the screen plot device is null.)", 1},
      {"unset, a display that does not answer", nullptr, Display::silent, "null",
       "Plots are off: the display DISPLAY=\":98\" did not answer within 2 seconds,"
       " so the screen plot device is null.",
       1},
      {"null, whatever the display", "null", Display::dead, "null", "", 0},
      {"blanks around the name are not part of it", " null\t", Display::silent, "null", "", 0},
      {"xwin with a display that opens", "xwin", Display::opens, "xwin", "", 1},
      {"another window device with a display that opens", " xcairo ", Display::opens, "xcairo", "", 1},
  };
  for (const Case& c : cases) {
    // Reset for each case, so each count belongs to its own case alone.
    int tries = 0;
    const ScreenDeviceChoice choice = choose_screen_plot_device(
        c.setting, display_name(c.display), [&] { ++tries; return answer_of(c.display); }, plplot);
    EXPECT_EQ(choice.device, c.device) << c.what;
    EXPECT_EQ(choice.notice, c.notice) << c.what;
    EXPECT_EQ(tries, c.display_tries) << c.what;
  }
}

// The display is asked first and opens. Only then does the missing xwin turn the default into
// null, with its own notice.
TEST(ChooseScreenPlotDevice, WithoutXwinTheDefaultIsNull) {
  const PlplotDevices no_xwin{{"null", "psc"}, {"psc"}};
  const ScreenDeviceChoice choice =
      choose_screen_plot_device(nullptr, ":0", [] { return DisplayAnswer::opens; }, no_xwin);
  EXPECT_EQ(choice.device, "null");
  EXPECT_EQ(choice.notice, "Plots are off: PLplot has no xwin device, so the screen plot device is null.");
}

// Each reason is the quoted, trimmed name followed by the usable list "xwin null xcairo". "svg"
// and "mem" are in PLplot's list but not usable, so they show no window. Names match case for
// case, so "XWIN" is not a device.
TEST(ChooseScreenPlotDevice, RefusedSettingsAreTheErrorReport) {
  const std::string usable = "; usable devices: xwin null xcairo";
  const struct {
    const char* setting;
    Display display;
    std::string reason;
  } cases[] = {
      {"bogus", Display::opens, R"(SCREEN_PLOT_DEVICE="bogus" is not a PLplot device)"},
      {" bogus ", Display::opens, R"(SCREEN_PLOT_DEVICE="bogus" is not a PLplot device)"},
      {"svg", Display::opens, R"(SCREEN_PLOT_DEVICE="svg" shows no window)"},
      {"psc", Display::opens, R"(SCREEN_PLOT_DEVICE="psc" shows no window)"},
      {"mem", Display::opens, R"(SCREEN_PLOT_DEVICE="mem" shows no window)"},
      {"XWIN", Display::opens, R"(SCREEN_PLOT_DEVICE="XWIN" is not a PLplot device)"},
      {"xwin", Display::dead, R"(SCREEN_PLOT_DEVICE="xwin", but the display DISPLAY=":99" does not open)"},
      {"xwin", Display::unset, R"(SCREEN_PLOT_DEVICE="xwin", but DISPLAY is not set)"},
      {"xcairo", Display::dead, R"(SCREEN_PLOT_DEVICE="xcairo", but the display DISPLAY=":99" does not open)"},
      {"xcairo", Display::silent,
       R"(SCREEN_PLOT_DEVICE="xcairo", but the display DISPLAY=":98" did not answer within 2 seconds)"},
      {"xwin", Display::silent,
       R"(SCREEN_PLOT_DEVICE="xwin", but the display DISPLAY=":98" did not answer within 2 seconds)"},
  };
  for (const auto& c : cases) {
    try {
      choose_screen_plot_device(c.setting, display_name(c.display), [&] { return answer_of(c.display); }, plplot);
      // Reached only when no ErrorReport was thrown.
      ADD_FAILURE() << c.setting << " was accepted";
    } catch (const platform::ErrorReport& e) {
      EXPECT_EQ(e.reason, c.reason + usable);
      EXPECT_EQ(e.statement, "OPEN");
      EXPECT_EQ(e.unit, "*");
    }
  }
}

// Whatever the setting or DISPLAY holds, the report and the notice stay one
// line each: control characters escaped, a long value cut.
TEST(ChooseScreenPlotDevice, ValuesAreShownQuotedOnOneLine) {
  // Up to 64 characters fit between the quotes. a64 fits exactly and a64 plus "a" is cut. a63 plus
  // a newline would need 63 + 2 = 65, so the whole escape is dropped and "..." follows.
  const std::string a63(63, 'a'), a64(64, 'a');
  const struct {
    std::string value, shown;
  } cases[] = {
      {"x\ny\r\tz", R"("x\ny\r\tz")"},
      {"\x1b[31mred\x7f", R"("\x1b[31mred\x7f")"},
      {R"(say "hi" \ now)", R"("say \"hi\" \\ now")"},
      {"Z\xc3\xbcrich \xe2\x82\xac", "\"Z\xc3\xbcrich \xe2\x82\xac\""},  // UTF-8 kept
      {"\xc2\x9b" "1m \xff \xc3", R"("\xc2\x9b1m \xff \xc3")"},          // C1 control, stray bytes
      {"\xc0\xaf \xe0\x80\xaf", R"("\xc0\xaf \xe0\x80\xaf")"},          // overlong forms
      {"\xed\xa0\x80", R"("\xed\xa0\x80")"},                          // a surrogate
      {"\xf4\x90\x80\x80 \xf0\x8f\xbf\xbf", R"("\xf4\x90\x80\x80 \xf0\x8f\xbf\xbf")"},  // past U+10FFFF, overlong
      {"\xed\x9f\xbf\xf4\x8f\xbf\xbf", "\"\xed\x9f\xbf\xf4\x8f\xbf\xbf\""},  // the last before each: kept
      {a64, '"' + a64 + '"'},
      {a64 + "a", '"' + a64 + "\"..."},
      {a63 + "\n", '"' + a63 + "\"..."},  // an escape is never cut in two
  };
  // Each value goes through quoted() twice: once as the setting, refused as no device, and once as
  // DISPLAY in the notice.
  for (const auto& c : cases) {
    try {
      // The display opens, so the only refusal left is the name itself.
      choose_screen_plot_device(c.value.c_str(), ":0", [] { return DisplayAnswer::opens; }, plplot);
      ADD_FAILURE() << c.value << " was accepted";
    } catch (const platform::ErrorReport& e) {
      EXPECT_EQ(e.reason,
                "SCREEN_PLOT_DEVICE=" + c.shown + " is not a PLplot device; usable devices: xwin null xcairo");
    }
    // With no setting and a display that fails, the value reaches the notice instead of a report.
    const ScreenDeviceChoice choice =
        choose_screen_plot_device(nullptr, c.value.c_str(), [] { return DisplayAnswer::fails; }, plplot);
    EXPECT_EQ(choice.notice,
              "Plots are off: the display DISPLAY=" + c.shown + " does not open, so the screen plot device is null.");
  }
}

TEST(TryXDisplay, ADisplayWithNoServerDoesNotOpen) {
  // If libX11 does not load, the answer is fails at once. If it loads, XOpenDisplay finds no
  // server behind this name and the answer is again fails.
  EXPECT_EQ(try_x_display("/nonexistent/socket:0"), DisplayAnswer::fails);
}

}  // namespace
}  // namespace series
