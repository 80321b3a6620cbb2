#!/usr/bin/env bash
# One end-to-end case: run_case.sh PROGRAM CASE_DIR SCRATCH_DIR
#
# A case folder holds:
#   stdin             the typed answers (none when absent)
#   input/            files put beside the program before the run
#   env               extra environment, one NAME=value a line
#   setup.sh          run in the scratch folder before the program (optional)
#   expected/stdout   the terminal transcript, byte for byte
#   expected/stderr   standard error, byte for byte (checked when present)
#   expected/status   the exit status (0 when absent)
#   expected/files/   every file here must be left beside the program, byte for byte
#   absent            names of files that must not be there after the run
#   check.sh          further checks, run in the scratch folder after the run
# The program runs from its own copy in the scratch folder, started from
# another working directory, with no display and the "null" plot device.
set -u
program=$1 case=$2 scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch/run" || exit 1
cp "$program" "$scratch/run/" || exit 1
[ -d "$case/input" ] && cp -R "$case/input/." "$scratch/run/"
if [ -f "$case/setup.sh" ]; then (cd "$scratch/run" && bash "$case/setup.sh") || { echo "setup failed"; exit 1; }; fi

envs=(SCREEN_PLOT_DEVICE=null)
if [ -f "$case/env" ]; then while IFS= read -r line; do [ -n "$line" ] && envs+=("$line"); done < "$case/env"; fi
stdin=/dev/null
[ -f "$case/stdin" ] && stdin="$case/stdin"
(cd "$scratch" && env -u DISPLAY "${envs[@]}" "./run/$(basename "$program")" < "$stdin" > "$scratch/stdout" 2> "$scratch/stderr")
status=$?

fail=0
expect_status=0
[ -f "$case/expected/status" ] && expect_status=$(tr -d ' \n' < "$case/expected/status")
if [ "$status" != "$expect_status" ]; then echo "exit status $status, expected $expect_status"; fail=1; fi
if ! cmp -s "$case/expected/stdout" "$scratch/stdout"; then
  echo "--- standard output differs (expected, got):"; diff "$case/expected/stdout" "$scratch/stdout" | head -40; fail=1
fi
if [ -f "$case/expected/stderr" ] && ! cmp -s "$case/expected/stderr" "$scratch/stderr"; then
  echo "--- standard error differs (expected, got):"; diff "$case/expected/stderr" "$scratch/stderr" | head -20; fail=1
fi
if [ -d "$case/expected/files" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$case/expected/files/"}
    if [ ! -f "$scratch/run/$rel" ]; then echo "--- missing file: $rel"; fail=1
    elif ! cmp -s "$f" "$scratch/run/$rel"; then
      echo "--- file $rel differs (expected, got):"; diff "$f" "$scratch/run/$rel" | head -20; fail=1
    fi
  done < <(find "$case/expected/files" -type f -print0)
fi
if [ -f "$case/absent" ]; then
  while IFS= read -r name; do
    [ -n "$name" ] && [ -e "$scratch/run/$name" ] && { echo "--- file should not be there: $name"; fail=1; }
  done < "$case/absent"
fi
if [ -f "$case/check.sh" ]; then
  (cd "$scratch/run" && bash "$case/check.sh") || { echo "--- check.sh failed"; fail=1; }
fi
if [ $fail = 0 ]; then echo "case passed"; else echo "--- standard error was:"; head -10 "$scratch/stderr"; fi
exit $fail
