/* Stands in for PLplot when preloaded into Welmoth: every PLplot operation
 * the program calls is written, with its arguments, as one line of the file
 * named by PLOT_CALLS. Numbers are written exactly (%.9g holds a float). */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static FILE* out(void) {
  static FILE* f;
  if (!f) {
    const char* name = getenv("PLOT_CALLS");
    f = fopen(name ? name : "plot_calls.txt", "a");
    if (!f) abort();
    setvbuf(f, NULL, _IOLBF, 0);
  }
  return f;
}

void c_plsdev(const char* d) { fprintf(out(), "plsdev %s\n", d); }
void c_plscol0(int32_t i, int32_t r, int32_t g, int32_t b) {
  fprintf(out(), "plscol0 %d %d %d %d\n", i, r, g, b);
}
void c_plscolbg(int32_t r, int32_t g, int32_t b) { fprintf(out(), "plscolbg %d %d %d\n", r, g, b); }
void c_plinit(void) { fprintf(out(), "plinit\n"); }
void c_plcol0(int32_t i) { fprintf(out(), "plcol0 %d\n", i); }
void c_plssub(int32_t x, int32_t y) { fprintf(out(), "plssub %d %d\n", x, y); }
void c_plenv(double x0, double x1, double y0, double y1, int32_t just, int32_t axis) {
  fprintf(out(), "plenv %.9g %.9g %.9g %.9g %d %d\n", x0, x1, y0, y1, just, axis);
}
void c_pllab(const char* x, const char* y, const char* t) {
  fprintf(out(), "pllab [%s] [%s] [%s]\n", x, y, t);
}
void c_pllsty(int32_t l) { fprintf(out(), "pllsty %d\n", l); }
void c_plwidth(double w) { fprintf(out(), "plwidth %.9g\n", w); }
void c_plline(int32_t n, const double* x, const double* y) {
  fprintf(out(), "plline %d\n", n);
  for (int32_t k = 0; k < n; ++k) fprintf(out(), "  %.9g %.9g\n", x[k], y[k]);
}
void c_plend(void) { fprintf(out(), "plend\n"); }
