#!/usr/bin/env bash
# signal_moments.sh SUNDREL SCRATCH: SIGINT at the two moments when a signal
# cannot end the run on the spot, each with an output pipe that nobody reads.
# The run still ends at once (within 2 seconds), with status 130.
#
# 1. While a record is being formatted: the signal is only noted, and the
#    write that follows must act on it rather than wait on the pipe. The
#    debugger stops the program in the formatting of a record for standard
#    output and delivers the signal there, the one way to meet that moment.
# 2. With more in a FIFO's buffer than the pipe takes: the handler writes
#    what fits and drops the rest, rather than wait on the reader.
set -u -m  # job control: a background job keeps the default SIGINT action
source "$(dirname "$0")/common.sh"
sundrel=$1 scratch=$2

# 1. Standard output a FIFO held open and never read; the program waits for
# the file name with the debugger attached, which then stops it in the
# formatting of the line that echoes the name.
dir="$scratch/formatting"
prepare "$dir" "$sundrel"
mkfifo "$dir/answers" "$dir/screen"
exec 3<>"$dir/answers" 4<>"$dir/screen"
(cd "$dir" && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/sundrel < answers > screen 2> stderr) &
pid=$!
wait_blocked_in read "$pid" || fail "formatting: the program never waited for its answer"
gdb -batch -nx -p "$pid" -ex 'handle SIGINT nostop noprint pass' -ex 'break platform::Format::write' \
  -ex continue -ex delete -ex 'signal SIGINT' > "$dir/gdb.log" 2>&1 &
debugger=$!
wait_for "Breakpoint 1 at" "$dir/gdb.log" || fail "formatting: the debugger did not set its breakpoint"
echo grid.txt >&3
wait_for "Breakpoint 1, " "$dir/gdb.log" || fail "formatting: the program did not reach the formatting"
finish "$pid" 20
kill -KILL "$debugger" 2>/dev/null
wait "$debugger" 2>/dev/null
exec 3>&- 4>&-
[ "$status" = 130 ] || fail "formatting: exit status $status, expected 130"
same /dev/null "$dir/stderr"

# 2. The region values file a FIFO whose reader has stopped (it holds it
# open and reads nothing), at the spline question with about 160 KB of rows
# in its buffer: 200 grid points in the box, 100 years.
dir="$scratch/full_fifo"
prepare "$dir" "$sundrel"
awk 'BEGIN { print "LAT LON"; for (k = 0; k < 200; ++k) print " 50.0  10.0" }' > "$dir/run/grid.txt"
awk 'BEGIN { print "200 points, 1900-1999"
             for (y = 1900; y < 2000; ++y) { line = y; for (k = 0; k < 200; ++k) line = line " " (k % 7) + 0.5; print line } }' \
  > "$dir/run/recon.txt"
rm -f "$dir/run/Central Europe_ALL.txt"
mkfifo "$dir/run/Central Europe_ALL.txt" "$dir/answers"
exec 3<>"$dir/answers" 5<>"$dir/run/Central Europe_ALL.txt"
(cd "$dir" && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/sundrel < answers > stdout 2> stderr) &
pid=$!
head -12 "$two_regions/stdin" >&3  # up to the normalise answer
wait_for "spline smoothing in years" "$dir/stdout" || fail "full FIFO: the spline question was not reached"
kill -INT "$pid"
finish "$pid" 20
exec 3>&- 5>&-
[ "$status" = 130 ] || fail "full FIFO: exit status $status, expected 130"
same /dev/null "$dir/stderr"
[ "$(wc -l < "$dir/run/Central Europe_XY.txt")" = 202 ] || fail "full FIFO: the coordinates file is not complete"
end_test
