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


def print_region_figures(label, seen, peak, load_file, values_file, markers, load_goal):
    """Prints the load and write speeds between the four markers (load from,
    load to, write from, write to) and the peak memory of a region run."""
    load_from, load_to, write_from, write_to = markers
    load_mb = os.path.getsize(load_file) / 1e6
    write_mb = os.path.getsize(values_file) / 1e6
    load_s = seen[load_to] - seen[load_from]
    write_s = seen[write_to] - seen[write_from]
    print(f"{label}: load {load_mb:.0f} MB in {load_s:.2f} s = {load_mb / load_s:.0f} MB/s (goal {load_goal})")
    print(f"{label}: region values file {write_mb:.0f} MB in {write_s:.2f} s = "
          f"{write_mb / write_s:.0f} MB/s (goal 250)")
    print(f"{label}: peak memory {peak:.0f} MB (goal 170)")
