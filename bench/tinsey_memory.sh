#!/usr/bin/env bash
# Peak memory of one Tinsey run on the sample file.
# Run after a build: bench/tinsey_memory.sh   (needs /usr/bin/time, Debian package "time")
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ROOT/build/tinsey/tinsey" "$ROOT/examples/HadISST_NINO1+2.txt" "$work/"
printf '\n\n' | /usr/bin/time -f '%M' -o "$work/rss" "$work/tinsey" >/dev/null
echo "tinsey peak memory: $(cat "$work/rss") KB"
