#!/usr/bin/env bash
# Runs the test build of Welmoth whose plots record their PLplot calls
# (WELMOTH_PLOT_CALLS names it) once more on a case's answers, and compares
# the calls with the case's expected/plot_calls (no file: no plot is drawn).
#   (in the scratch run folder) bash plot_calls.sh CASE_DIR
set -u
case=$1
[ -n "${WELMOTH_PLOT_CALLS:-}" ] || { echo "WELMOTH_PLOT_CALLS is not set"; exit 1; }
cp "$WELMOTH_PLOT_CALLS" ./welmoth_plot_calls || exit 1
rm -f ../plot_calls
env -u DISPLAY SCREEN_PLOT_DEVICE=null PLOT_CALLS="$PWD/../plot_calls" \
  ./welmoth_plot_calls < "$case/stdin" > /dev/null 2>&1
if [ -f "$case/expected/plot_calls" ]; then
  cmp -s "$case/expected/plot_calls" ../plot_calls ||
    { echo "--- PLplot calls differ (expected, got):"; diff "$case/expected/plot_calls" ../plot_calls | head -20; exit 1; }
else
  [ ! -e ../plot_calls ] || { echo "--- no plot expected, got:"; head -5 ../plot_calls; exit 1; }
fi
