#!/usr/bin/env bash
# closed_streams.sh SUNDREL TINSEY SCRATCH: a program started with a standard
# stream closed runs as with the null device there; no file takes the
# descriptor of the closed stream.
set -u
source "$(dirname "$0")/common.sh"
sundrel=$1 tinsey=$2 scratch=$3

# Standard error closed: the whole two_regions dialogue, with an earlier
# run's longer region file of the same name; every file as in the e2e case.
dir="$scratch/sundrel"
prepare "$dir" "$sundrel"
(cd "$dir" && env -u DISPLAY SCREEN_PLOT_DEVICE=null ./run/sundrel < "$two_regions/stdin" > stdout 2>&-)
status=$?
[ "$status" = 0 ] || fail "sundrel 2>&-: exit status $status, expected 0"
same "$two_regions/expected/stdout" "$dir/stdout"
for f in "$expected_files"/*; do same "$f" "$dir/run/$(basename "$f")"; done

# Standard input closed: Tinsey's first pause meets the end of input; the
# monthly file is never read as the terminal.
dir="$scratch/tinsey"
rm -rf "$dir" && mkdir -p "$dir/run" || exit 1
cp "$tinsey" "$dir/run/" && cp "$(dirname "$0")/../e2e/tinsey/monthly.txt" "$dir/run/HadISST_NINO1+2.txt"
(cd "$dir" && ./run/tinsey <&- > stdout 2> stderr)
status=$?
[ "$status" = 255 ] || fail "tinsey <&-: exit status $status, expected 255"
same <(printf '          152        1824\n  \n') "$dir/stdout"
same <(printf '? Run-time error\n? End of file\n? READ statement, unit *\n') "$dir/stderr"
same /dev/null "$dir/run/HadISST_NINO1+2.txt1"
end_test
