"""Runs a program's scripted dialogue and times it by its own output: the
moment each marker text first shows on standard output, and the run's peak
resident memory (through /usr/bin/time)."""
import os
import subprocess
import time


def run_dialogue(program, folder, answers, markers):
    """Returns ({marker: time first seen}, peak memory in MB)."""
    env = dict(os.environ, SCREEN_PLOT_DEVICE="null")
    env.pop("DISPLAY", None)
    proc = subprocess.Popen(["/usr/bin/time", "-f", "%M", "./" + program], cwd=folder, env=env,
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE)
    proc.stdin.write(answers.encode())
    proc.stdin.close()
    seen = {}
    text = b""
    while True:
        chunk = os.read(proc.stdout.fileno(), 1 << 16)
        now = time.monotonic()
        if not chunk:
            break
        text += chunk
        for marker in markers:
            if marker not in seen and marker in text:
                seen[marker] = now
    err = proc.stderr.read().decode()
    proc.wait()
    peak_kb = int(err.strip().splitlines()[-1])
    return seen, peak_kb / 1024.0
