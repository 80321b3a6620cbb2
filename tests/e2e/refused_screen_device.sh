#!/usr/bin/env bash
# refused_screen_device.sh REASON: run by the check.sh of a case whose screen
# device setting is refused. Standard error must be the error report with
# REASON, followed by the usable devices. Which devices are usable depends on
# the PLplot drivers installed, so of the list only xwin and null are
# required; every other line is checked whole.
set -u
reason=$1 report=../stderr
mapfile -t lines < "$report"
fail() { echo "$*"; echo "--- the report:"; cat "$report"; exit 1; }
[ "${#lines[@]}" = 3 ] && [ -z "$(tail -c 1 "$report")" ] || fail "the report is not three whole lines"
[ "${lines[0]}" = "? Run-time error" ] || fail "line 1 is not the report's header"
[ "${lines[2]}" = "? OPEN statement, unit *" ] || fail "line 3 is not the OPEN statement"
prefix="? $reason; usable devices: "
[[ "${lines[1]}" == "$prefix"* ]] || fail "line 2 does not begin: $prefix"
list=${lines[1]#"$prefix"}
[[ "$list" =~ ^[a-z0-9]+( [a-z0-9]+)*$ ]] || fail "the usable devices are not names one blank apart"
for needed in xwin null; do
  [[ " $list " == *" $needed "* ]] || fail "$needed is not among the usable devices"
done
