/*
 * Replaces each entry of the PLplot call table with a lambda that writes the call and its
 * arguments as one text line and hands that line to put. put keeps every line in the shared
 * Recording and, when a file name was given, also writes it to that file. record_plplot_calls
 * resets the Recording before it installs the lambdas, so each recording starts from an empty
 * list; recorded_plplot_calls reads the list.
 */
#include "tests/support/plplot_recorder.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "series/plplot_calls.h"

namespace test_support {

namespace {

// Kept in a function so that a recorder installed while other files are
// still being initialised (see plplot_recorder_at_load.cpp) finds it made.
struct Recording {
  std::vector<std::string> calls;
  std::string file_name;
  std::FILE* file = nullptr;
};
Recording& recording() {
  static Recording r;
  return r;
}

// to_chars with no precision gives the shortest text that reads back to the same double, for
// example 1.3333333333333333 for 4/3. Ints passed here are widened to double, so 15 prints as
// "15".
std::string num(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string quoted(const char* s) { return '"' + std::string(s) + '"'; }

// Three values give "[1901 1902 1903]"; n of 0 gives "[]".
std::string values(int n, const double* v) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) {
    if (i > 0) s += ' ';
    s += num(v[i]);
  }
  return s + "]";
}

void put(std::string line) {
  Recording& r = recording();
  if (!r.file_name.empty()) {
    if (r.file == nullptr) r.file = std::fopen(r.file_name.c_str(), "w");
    // A record that cannot be written must fail the test, not pass unseen.
    if (r.file == nullptr) std::abort();
    std::fprintf(r.file, "%s\n", line.c_str());
    // Each line is flushed as it is written, so lines written before an abort or a crash of the
    // test program are already in the file.
    std::fflush(r.file);
  }
  r.calls.push_back(std::move(line));
}

}  // namespace

void record_plplot_calls(const std::string& file_name) {
  Recording& r = recording();
  r.calls.clear();
  // A file left open by an earlier recording is closed before the name changes; the next put then
  // opens the new name with "w", which empties any file already there.
  if (r.file != nullptr) std::fclose(r.file);
  r.file = nullptr;
  r.file_name = file_name;
  // From here on, every call made through the table is recorded instead of reaching PLplot.
  series::PlplotCalls& pl = series::plplot_calls();
  pl.plsdev = [](const char* d) { put("plsdev(" + quoted(d) + ")"); };
  pl.plsfnam = [](const char* f) { put("plsfnam(" + quoted(f) + ")"); };
  pl.plsdidev = [](double mar, double aspect, double jx, double jy) {
    put("plsdidev(" + num(mar) + ", " + num(aspect) + ", " + num(jx) + ", " + num(jy) + ")");
  };
  pl.plinit = [] { put("plinit()"); };
  pl.plend = [] { put("plend()"); };
  pl.plssub = [](int x, int y) { put("plssub(" + num(x) + ", " + num(y) + ")"); };
  pl.plscolbg = [](int r, int g, int b) { put("plscolbg(" + num(r) + ", " + num(g) + ", " + num(b) + ")"); };
  pl.plscol0 = [](int i, int r, int g, int b) {
    put("plscol0(" + num(i) + ", " + num(r) + ", " + num(g) + ", " + num(b) + ")");
  };
  pl.plcol0 = [](int c) { put("plcol0(" + num(c) + ")"); };
  pl.plwidth = [](double w) { put("plwidth(" + num(w) + ")"); };
  pl.pllsty = [](int s) { put("pllsty(" + num(s) + ")"); };
  pl.plfont = [](int f) { put("plfont(" + num(f) + ")"); };
  pl.plenv = [](double x0, double x1, double y0, double y1, int just, int axis) {
    put("plenv(" + num(x0) + ", " + num(x1) + ", " + num(y0) + ", " + num(y1) + ", " + num(just) + ", " +
        num(axis) + ")");
  };
  pl.pllab = [](const char* x, const char* y, const char* t) {
    put("pllab(" + quoted(x) + ", " + quoted(y) + ", " + quoted(t) + ")");
  };
  pl.plmtex = [](const char* side, double disp, double pos, double just, const char* text) {
    put("plmtex(" + quoted(side) + ", " + num(disp) + ", " + num(pos) + ", " + num(just) + ", " + quoted(text) +
        ")");
  };
  pl.plline = [](int n, const double* x, const double* y) {
    put("plline(" + num(n) + ", " + values(n, x) + ", " + values(n, y) + ")");
  };
}

const std::vector<std::string>& recorded_plplot_calls() { return recording().calls; }

}  // namespace test_support
