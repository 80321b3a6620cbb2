# Helpers of the run-control tests: a Sundrel run on the data of the e2e case
# sundrel/two_regions, driven through a FIFO so that the test decides when
# each answer arrives. Every wait is bounded, and no process outlives a test.

# The folder of the two_regions case: its input, answers and expected files.
two_regions="$(cd "$(dirname "${BASH_SOURCE[0]}")/../e2e/sundrel/two_regions" && pwd)"
expected_files="$two_regions/expected/files"
failures=0

fail() {
  echo "--- $*"
  failures=$((failures + 1))
}

# prepare DIR PROGRAM: a scratch folder DIR with the program and the input in
# DIR/run, and longer region files of an earlier run beside them.
prepare() {
  rm -rf "$1" && mkdir -p "$1/run" || exit 1
  cp "$2" "$two_regions/input/"* "$1/run/" || exit 1
  for kind in XY ALL AVG; do
    seq 200 | sed 's/^/an earlier run: line /' > "$1/run/Central Europe_$kind.txt"
  done
}

# wait_for TEXT FILE: until FILE holds TEXT (at most 10 seconds).
wait_for() {
  local i
  for i in $(seq 100); do
    grep -q -- "$1" "$2" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# finish PID [TENTHS]: waits at most TENTHS tenths of a second (10 seconds
# when not given) for PID to end, kills it after that; sets `status` to its
# exit status.
finish() {
  local i
  for i in $(seq "${2:-100}"); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    fail "process $1 still running: killed"
    kill -KILL "$1" 2>/dev/null
  fi
  wait "$1"
  status=$?
}

# wait_blocked_in read|write PID: until PID waits in a read from an empty
# pipe, or a write to a full one (at most 10 seconds).
wait_blocked_in() {
  local i
  for i in $(seq 100); do
    case $(cat "/proc/$2/wchan" 2>/dev/null) in *pipe_$1) return 0 ;; esac
    sleep 0.1
  done
  return 1
}

# same EXPECTED GOT: the two files are identical.
same() {
  cmp -s "$1" "$2" || { fail "$(basename "$2") differs from $1"; diff "$1" "$2" | head -10; }
}

# The region files as they stand when the run ends at the spline question:
# coordinates and values complete, the average file its header line only.
check_files_at_spline_question() {
  same "$expected_files/Central Europe_XY.txt" "$1/Central Europe_XY.txt"
  same "$expected_files/Central Europe_ALL.txt" "$1/Central Europe_ALL.txt"
  same <(head -1 "$expected_files/Central Europe_AVG.txt") "$1/Central Europe_AVG.txt"
}

end_test() {
  if [ "$failures" = 0 ]; then echo "passed"; exit 0; fi
  echo "$failures failure(s)"
  exit 1
}
