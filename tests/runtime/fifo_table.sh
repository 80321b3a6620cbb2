#!/usr/bin/env bash
# fifo_table.sh TINSEY SCRATCH: a FIFO that nobody reads, named like Tinsey's
# table file, holds up nothing: Tinsey deletes it without waiting for a
# reader and writes its table as a file, the same as in a folder without it.
set -u
source "$(dirname "$0")/common.sh"
tinsey=$1 scratch=$2
case="$(dirname "$0")/../e2e/tinsey/normal"

dir="$scratch/tinsey"
rm -rf "$dir" && mkdir -p "$dir/run" || exit 1
cp "$tinsey" "$case/input/HadISST_NINO1+2.txt" "$dir/run/" || exit 1
mkfifo "$dir/run/HadISST_NINO1+2.txt1"
(cd "$dir" && exec timeout 10 ./run/tinsey < "$case/stdin" > stdout 2> stderr)
status=$?
[ "$status" = 0 ] || fail "exit status $status, expected 0 (124: it waited on the FIFO)"
[ -f "$dir/run/HadISST_NINO1+2.txt1" ] && [ ! -p "$dir/run/HadISST_NINO1+2.txt1" ] ||
  fail "the table is not a plain file"
same "$case/expected/stdout" "$dir/stdout"
same "$case/expected/stderr" "$dir/stderr"
same "$case/expected/files/HadISST_NINO1+2.txt1" "$dir/run/HadISST_NINO1+2.txt1"
end_test
