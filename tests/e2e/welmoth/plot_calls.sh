#!/usr/bin/env bash
# Runs Welmoth once more on a case's answers with PLplot replaced by a
# recorder, and compares the PLplot calls of its plots with the case's
# expected/plot_calls (no file: no plot is drawn).
#   (in the scratch run folder) bash plot_calls.sh CASE_DIR
set -u
case=$1 here=$(dirname "${BASH_SOURCE[0]}")
${CC:-cc} -shared -fPIC -o ../plot_recorder.so "$here/plot_recorder.c" || exit 1
rm -f ../plot_calls
env -u DISPLAY SCREEN_PLOT_DEVICE=null PLOT_CALLS="$PWD/../plot_calls" \
  LD_PRELOAD="$PWD/../plot_recorder.so" ./welmoth < "$case/stdin" > /dev/null 2>&1
if [ -f "$case/expected/plot_calls" ]; then
  cmp -s "$case/expected/plot_calls" ../plot_calls ||
    { echo "--- PLplot calls differ (expected, got):"; diff "$case/expected/plot_calls" ../plot_calls | head -20; exit 1; }
else
  [ ! -e ../plot_calls ] || { echo "--- no plot expected, got:"; head -5 ../plot_calls; exit 1; }
fi
