#!/usr/bin/env bash
# slow_pipes.sh SUNDREL SLOW_PIPES SCRATCH: standard input and output are
# pipes left non-blocking, the output read a little slower than the program
# writes it and the answers coming in pieces. A full or empty pipe is only
# a reader or a writer that needs time: the whole transcript arrives (3,000
# file names that do not open, each asked again, make it about 150 KB), the
# run ends normally with its files, and nothing is said about the pipes.
set -u
source "$(dirname "$0")/common.sh"
sundrel=$1 slow_pipes=$2 scratch=$3

dir="$scratch/sundrel"
prepare "$dir" "$sundrel"
{ yes "no such file.txt" | head -3000; cat "$two_regions/stdin"; } > "$dir/answers"
(cd "$dir" && exec env -u DISPLAY SCREEN_PLOT_DEVICE=null "$slow_pipes" answers stdout ./run/sundrel 2> stderr)
status=$?
[ "$status" = 0 ] || fail "exit status $status, expected 0"
same "$two_regions/expected/stderr" "$dir/stderr"
# The expected transcript with the file name question (line 6) asked 3,000
# times more, each on a line of its own.
awk 'NR == 6 { for (i = 0; i < 3000; ++i) print } { print }' "$two_regions/expected/stdout" > "$dir/expected_stdout"
[ "$(stat -c %s "$dir/expected_stdout")" -gt 140000 ] || fail "the expected transcript is too short"
same "$dir/expected_stdout" "$dir/stdout"
for f in "$expected_files"/*; do same "$f" "$dir/run/$(basename "$f")"; done
end_test
