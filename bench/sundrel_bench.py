#!/usr/bin/env python3
"""Sundrel on the full-size input: one scripted region that selects every
grid point. Prints the loading speed of the reconstruction file, the writing
speed of the region values file and the peak memory of the run; then the peak
memory of the same dialogue on the sample data of examples/.

    cmake --build build -j3 && bench/sundrel_bench.py [BUILD_FOLDER]

The full-size input (12000 grid points by 2500 years, about 240 MB) is made
by region_input_gen in BUILD_FOLDER/bench-data the first time and kept there,
out of the source tree.
"""
import os
import shutil
import subprocess
import sys

from dialogue_timing import print_region_figures, run_dialogue


def answers(xy, recon):
    return "\n".join([
        xy, "1", "n", recon,                  # input files
        "90", "-90", "360", "-360", "y",      # the whole globe
        "All", "n", "n",                      # name, frozen, normalise
        "10", "c", "n", "c",                  # spline, plots
        "n", ""])


LOAD_FROM = b"Reconstruction data file opened"
LOAD_TO = b"Reconstructed data read in"
WRITE_FROM = b"Regional grid point average data saved in file"
WRITE_TO = b"spline smoothing in years"


def prepare(build, folder):
    os.makedirs(folder, exist_ok=True)
    shutil.copy2(os.path.join(build, "sundrel", "sundrel"), folder)
    for name in ("All_XY.txt", "All_ALL.txt", "All_AVG.txt"):
        if os.path.exists(os.path.join(folder, name)):
            os.remove(os.path.join(folder, name))


def run(folder, xy, recon):
    return run_dialogue("sundrel", folder, answers(xy, recon), (LOAD_FROM, LOAD_TO, WRITE_FROM, WRITE_TO))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    big = os.path.join(build, "bench-data")
    prepare(build, big)
    if not os.path.exists(os.path.join(big, "bench_recon.txt")):
        subprocess.run([os.path.join(build, "bench", "region_input_gen"), big], check=True)
    seen, peak = run(big, "bench_XY.txt", "bench_recon.txt")
    print_region_figures("full size", seen, peak, os.path.join(big, "bench_recon.txt"),
                         os.path.join(big, "All_ALL.txt"), (LOAD_FROM, LOAD_TO, WRITE_FROM, WRITE_TO), 250)

    small = os.path.join(build, "bench-data-sample")
    prepare(build, small)
    examples = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples")
    for name in ("sst_xy_sample.txt", "sst_reconstruction_sample.txt"):
        shutil.copy2(os.path.join(examples, name), small)
    _, peak = run(small, "sst_xy_sample.txt", "sst_reconstruction_sample.txt")
    print(f"sample data: peak memory {peak:.1f} MB (goal 30)")


if __name__ == "__main__":
    main()
