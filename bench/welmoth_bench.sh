#!/usr/bin/env bash
# Welmoth on a full-size table: 2500 years by 500 series, every series
# smoothed, no plot. Prints the time of the whole run and its peak memory,
# next to those of smaller tables, so that memory can be seen to follow the
# size of the table read (the 2500 x 9000 table is static storage of which
# only the pages the file fills are touched).
# Run after a build: bench/welmoth_bench.sh   (needs /usr/bin/time, Debian package "time")
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ROOT/build/welmoth/welmoth" "$work/"

run() {  # years series
  local years=$1 series=$2
  awk -v years="$years" -v series="$series" -f "$ROOT/bench/welmoth_table.awk" > "$work/table.txt"
  local bytes
  bytes=$(wc -c < "$work/table.txt")
  printf 'table.txt\nresults.txt\n%d\n-999\n20\nn\nx\n1\n%d\n' $((series + 1)) "$series" |
    SCREEN_PLOT_DEVICE=null /usr/bin/time -f '%e %M' -o "$work/time" "$work/welmoth" >/dev/null
  read -r seconds kb < "$work/time"
  awk -v y="$years" -v s="$series" -v b="$bytes" -v r="$(wc -c < "$work/results.txt")" -v t="$seconds" -v kb="$kb" 'BEGIN {
    printf "%5d years x %4d series: table file %5.1f MB, results %5.1f MB, %5.2f s, peak memory %6d KB (table in memory %5.1f MB)\n",
      y, s, b / 1e6, r / 1e6, t, kb, y * (s + 1) * 8 / 1e6 }'
}

run 10 2
run 2500 50
run 2500 250
run 2500 500
