#!/usr/bin/env bash
# broken_pipe.sh SUNDREL SCRATCH: standard output is a pipe whose reader goes
# away at the spline question. The next write fails: the error report and
# status 255, with the region files as written so far (not a silent kill).
set -u
source "$(dirname "$0")/common.sh"
sundrel=$1 scratch=$2

dir="$scratch/sundrel"
prepare "$dir" "$sundrel"
mkfifo "$dir/answers" "$dir/screen"
exec 3<>"$dir/answers"
(cd "$dir" && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/sundrel < answers > screen 2> stderr) &
pid=$!
# The reader stops at the line before the spline question.
grep -m1 -q "what$" "$dir/screen" &
reader=$!
head -12 "$two_regions/stdin" >&3  # up to the normalise answer
finish "$reader"
[ "$status" = 0 ] || fail "the reader did not see the spline question"
tail -n +13 "$two_regions/stdin" >&3  # the spline period and the rest
finish "$pid"
exec 3>&-
[ "$status" = 255 ] || fail "exit status $status, expected 255"
same <(printf '? Run-time error\n? Broken pipe\n? WRITE statement, unit *\n') "$dir/stderr"
check_files_at_spline_question "$dir/run"
end_test
