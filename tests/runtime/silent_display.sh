#!/usr/bin/env bash
# silent_display.sh SUNDREL SILENT_DISPLAY SCRATCH: with DISPLAY naming a
# display that takes the connection and never answers, the first question
# still comes within a few seconds (plots off, and standard error says the
# display did not answer); a window device named by the setting is refused
# as promptly; an interrupt while the display is tried ends the run at once.
set -u -m  # job control: a background job keeps the default SIGINT action
source "$(dirname "$0")/common.sh"
sundrel=$1 silent_display=$2 scratch=$3

rm -rf "$scratch" && mkdir -p "$scratch" || exit 1
"$silent_display" > "$scratch/display" &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
wait_for . "$scratch/display" || { echo "the silent display did not start"; exit 1; }
display="127.0.0.1:$(head -n 1 "$scratch/display")"

# run NAME [NAME=value...]: Sundrel with no answers, given at most 5 seconds.
run() {
  local dir="$scratch/$1"
  shift
  prepare "$dir" "$sundrel"
  (cd "$dir" && env DISPLAY="$display" "$@" timeout 5 ./run/sundrel < /dev/null > stdout 2> stderr)
  status=$?
  out=$dir/stdout err=$dir/stderr
}

run unset SCREEN_PLOT_DEVICE=
[ "$status" = 255 ] || fail "unset: exit status $status, expected 255 (no answer at the first question; 124 is a hang)"
grep -q "Enter file name for XY coordinates" "$out" || fail "unset: the first question was not asked"
notice="Plots are off: the display DISPLAY=\"$display\" did not answer within 2 seconds, so the screen plot device is null."
[ "$(head -n 1 "$err")" = "$notice" ] || fail "unset: standard error begins: $(head -n 1 "$err")"

run xwin SCREEN_PLOT_DEVICE=xwin
[ "$status" = 255 ] || fail "xwin: exit status $status, expected 255"
[ -s "$out" ] && fail "xwin: the dialogue began"
reason="? SCREEN_PLOT_DEVICE=\"xwin\", but the display DISPLAY=\"$display\" did not answer within 2 seconds;"
[[ "$(sed -n 2p "$err")" == "$reason usable devices: "* ]] || fail "xwin: the report's reason: $(sed -n 2p "$err")"

dir="$scratch/interrupt"
prepare "$dir" "$sundrel"
(cd "$dir" && exec env DISPLAY="$display" SCREEN_PLOT_DEVICE= ./run/sundrel < /dev/null > stdout 2> stderr) &
pid=$!
sleep 0.5
kill -INT "$pid"
finish "$pid"
[ "$status" = 130 ] || fail "interrupt: exit status $status, expected 130"
[ -s "$dir/stdout" ] && fail "interrupt: the dialogue began"

end_test
