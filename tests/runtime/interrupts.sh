#!/usr/bin/env bash
# interrupts.sh SUNDREL SCRATCH: SIGINT, SIGTERM or SIGHUP at the spline
# question end the run with the signal's status, and the region files hold
# exactly what this run wrote: no line of an earlier run's longer files, and
# every row written so far. A run started with SIGHUP ignored is not ended
# by it.
set -u -m  # job control: a background job keeps the default SIGINT action
source "$(dirname "$0")/common.sh"
sundrel=$1 scratch=$2

for sig in INT TERM HUP; do
  dir="$scratch/$sig"
  prepare "$dir" "$sundrel"
  mkfifo "$dir/answers"
  exec 3<>"$dir/answers"
  (cd "$dir" && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/sundrel < answers > stdout 2> stderr) &
  pid=$!
  head -12 "$two_regions/stdin" >&3  # up to the normalise answer
  wait_for "spline smoothing in years" "$dir/stdout" || fail "$sig: the spline question was not reached"
  kill "-$sig" "$pid"
  finish "$pid"
  exec 3>&-
  want=$((128 + $(kill -l "$sig")))
  [ "$status" = "$want" ] || fail "$sig: exit status $status, expected $want"
  check_files_at_spline_question "$dir/run"
done

# Started with hangup ignored (under nohup, or as a background job of a shell
# that ignores it), a run must keep running when its terminal goes away: the
# SIGHUP at the spline question changes nothing, and the rest of the answers
# take it to its normal end.
dir="$scratch/HUP_ignored"
prepare "$dir" "$sundrel"
mkfifo "$dir/answers"
exec 3<>"$dir/answers"
(cd "$dir" && trap '' HUP && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/sundrel < answers > stdout 2> stderr) &
pid=$!
head -12 "$two_regions/stdin" >&3
wait_for "spline smoothing in years" "$dir/stdout" || fail "HUP ignored: the spline question was not reached"
kill -HUP "$pid"
tail -n +13 "$two_regions/stdin" >&3
finish "$pid"
exec 3>&-
[ "$status" = 0 ] || fail "HUP ignored: exit status $status, expected 0"
same "$two_regions/expected/stdout" "$dir/stdout"
same "$two_regions/expected/stderr" "$dir/stderr"
for f in "$expected_files"/*; do same "$f" "$dir/run/$(basename "$f")"; done
end_test
