#!/usr/bin/env python3
"""Time from `./run tinsey` to Tinsey's first output line, when nothing has
to be rebuilt: the package check, the no-op build and the program's copy
check that every ./run pays before the first question.

    bench/run_startup.py [RUNS]     (default 11; prints the median)

One run first, untimed, builds what has to be built. Each timed run answers
Tinsey's two waits for Return, so it writes HadISST_NINO1+2.txt1 in
runs/tinsey/ as any ./run tinsey does."""
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def run_once():
    """Seconds from the start of ./run tinsey to its first line on standard output."""
    start = time.monotonic()
    proc = subprocess.Popen([os.path.join(ROOT, "run"), "tinsey"], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    proc.stdin.write(b"\n\n")
    proc.stdin.close()
    proc.stdout.readline()
    seconds = time.monotonic() - start
    proc.stdout.read()
    err = proc.stderr.read().decode()
    if proc.wait() != 0:
        sys.exit(f"./run tinsey failed:\n{err}")
    return seconds, err


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 11
    run_once()
    times = []
    for _ in range(runs):
        seconds, err = run_once()
        if err:
            sys.exit(f"./run tinsey rebuilt something during the timed runs:\n{err}")
        times.append(seconds)
    print(f"./run tinsey to first line, nothing to rebuild: median {statistics.median(times):.3f} s "
          f"(min {min(times):.3f}, max {max(times):.3f}, {runs} runs; goal 0.3)")


if __name__ == "__main__":
    main()
