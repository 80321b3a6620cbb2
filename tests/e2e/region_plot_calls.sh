#!/usr/bin/env bash
# Runs the test build of Sundrel or Parrack whose plots record their PLplot
# calls (SUNDREL_PLOT_CALLS or PARRACK_PLOT_CALLS names it) once more on a
# case's answers, in a folder of its own beside the run folder, and checks
# every drawing against the case's region average files (see
# region_plot_calls.awk; the plan of drawings comes on standard input).
#   (in the scratch run folder) bash region_plot_calls.sh PROGRAM CASE_DIR < PLAN
set -u
program=$1 case=$2
here=$(dirname "${BASH_SOURCE[0]}")
variable=$(echo "$program" | tr a-z A-Z)_PLOT_CALLS
recorder=${!variable:-}
[ -n "$recorder" ] || { echo "$variable is not set"; exit 1; }
plan=$PWD/../plot_plan
cat > "$plan"
rm -rf ../plot_calls_run ../plot_calls && mkdir ../plot_calls_run || exit 1
cp "$recorder" ../plot_calls_run/ || exit 1
[ -d "$case/input" ] && cp -R "$case/input/." ../plot_calls_run/
(cd ../plot_calls_run && env -u DISPLAY SCREEN_PLOT_DEVICE=null PLOT_CALLS="$PWD/../plot_calls" \
  "./$(basename "$recorder")" < "$case/stdin" > /dev/null 2>&1)
[ -f ../plot_calls ] || { echo "--- the recording build drew nothing"; exit 1; }
# The recording build must have run the dialogue the case checks: the same
# average files.
fail=0
for f in "$case"/expected/files/*_AVG.txt; do
  cmp -s "$f" "../plot_calls_run/$(basename "$f")" ||
    { echo "--- the recording build wrote another $(basename "$f")"; fail=1; }
done
awk -v plan="$plan" -v files="$case/expected/files" -f "$here/region_plot_calls.awk" ../plot_calls ||
  { echo "--- PLplot calls: see above; they are in $(cd .. && pwd)/plot_calls"; fail=1; }
exit $fail
