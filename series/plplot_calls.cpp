#include "series/plplot_calls.h"

#include <plplot.h>

#include <type_traits>

namespace series {

// The table's plain types must be PLplot's own: assigning PLplot's
// functions below checks every signature.
static_assert(std::is_same_v<PLINT, int> && std::is_same_v<PLFLT, double>);
static_assert(PL_NOTSET == plplot_not_set);

namespace {

// PLplot's header turns each of these names into a macro for the
// library's own function, which would rename the table's members as well: so
// the table is filled in the order of its members, as declared.
PlplotCalls library_calls() {
  return PlplotCalls{
      &::plsdev, &::plsfnam, &::plsdidev, &::plinit, &::plend,  &::plssub, &::plscolbg, &::plscol0,
      &::plcol0, &::plwidth, &::pllsty,   &::plfont, &::plenv,  &::pllab,  &::plmtex,   &::plline,
  };
}

// PLplot fills the caller's arrays and ends them with a null entry, so it
// needs one slot more than it has devices; 200 is far beyond any build.
std::vector<std::string> device_list(void (*list)(PLCHAR_VECTOR**, PLCHAR_VECTOR**, int*)) {
  constexpr int slots = 200;
  PLCHAR_VECTOR menu[slots];
  PLCHAR_VECTOR names[slots];
  PLCHAR_VECTOR* menu_p = menu;
  PLCHAR_VECTOR* names_p = names;
  int count = slots;
  list(&menu_p, &names_p, &count);
  std::vector<std::string> result;
  for (int i = 0; i < count; ++i) {
    if (names[i] != nullptr) result.emplace_back(names[i]);
  }
  return result;
}

}  // namespace

PlplotCalls& plplot_calls() {
  static PlplotCalls calls = library_calls();
  return calls;
}

PlplotDevices plplot_devices() { return {device_list(&::plgDevs), device_list(&::plgFileDevs)}; }

}  // namespace series
