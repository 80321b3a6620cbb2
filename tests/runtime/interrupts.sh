#!/usr/bin/env bash
# interrupts.sh SUNDREL WELMOTH SCRATCH: SIGINT, SIGTERM or SIGHUP at a
# question end the run with the signal's status, at once, also when standard
# output is a pipe nobody reads. The region files hold exactly what this run
# wrote: no line of an earlier run's longer files, and every row written so
# far. A file opened and not yet written keeps what it held. A run started with
# SIGHUP ignored is not ended by it.
set -u -m  # job control: a background job keeps the default SIGINT action
source "$(dirname "$0")/common.sh"
sundrel=$1 welmoth=$2 scratch=$3

for sig in INT TERM HUP; do
  want=$((128 + $(kill -l "$sig")))

  # At the spline question, standard output read as it comes.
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
  [ "$status" = "$want" ] || fail "$sig: exit status $status, expected $want"
  check_files_at_spline_question "$dir/run"

  # Standard output a pipe that nobody reads (a pager left open): periods
  # below 5, each asked again, fill it at the spline question, and the
  # program waits in its write. The signal still ends the run within a
  # moment; what the pipe could not take is lost.
  dir="$scratch/$sig-stuck"
  prepare "$dir" "$sundrel"
  { head -12 "$two_regions/stdin"; yes 1 | head -3000; } > "$dir/answers"
  mkfifo "$dir/screen"
  exec 4<>"$dir/screen"
  (cd "$dir" && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/sundrel < answers > screen 2> stderr) &
  pid=$!
  wait_blocked_in write "$pid" || fail "$sig-stuck: the program never waited on its output"
  kill "-$sig" "$pid"
  finish "$pid" 20  # 2 seconds at most
  exec 4>&-
  [ "$status" = "$want" ] || fail "$sig-stuck: exit status $status, expected $want"
  same /dev/null "$dir/stderr"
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

# Welmoth, SIGINT at the cutoff question: the results file is open but has
# no result yet, so an earlier run's file stays as it was.
dir="$scratch/welmoth"
rm -rf "$dir" && mkdir -p "$dir/run" || exit 1
cp "$welmoth" "$(dirname "$0")/../e2e/welmoth/end_of_input/input/tableA.txt" "$dir/run/" || exit 1
printf 'results of an earlier run\n' > "$dir/run/results.txt"
mkfifo "$dir/answers"
exec 3<>"$dir/answers"
(cd "$dir" && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/welmoth < answers > stdout 2> stderr) &
pid=$!
printf 'tableA.txt\nresults.txt\n5\n-999\n' >&3
wait_for "frequency response cutoff" "$dir/stdout" || fail "welmoth: the cutoff question was not reached"
kill -INT "$pid"
finish "$pid"
exec 3>&-
[ "$status" = 130 ] || fail "welmoth: exit status $status, expected 130"
same <(printf 'results of an earlier run\n') "$dir/run/results.txt"
end_test
