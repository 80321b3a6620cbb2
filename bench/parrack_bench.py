#!/usr/bin/env python3
"""Parrack on the full-size input: one scripted region that selects every
grid point. Prints the loading speed of the fixed-layout reconstruction
file, the writing speed of the region values file and the peak memory of
the run.

    cmake --build build -j3 && bench/parrack_bench.py [BUILD_FOLDER]

The full-size input (12000 grid points by 2500 years, about 240 MB) is the
one region_input_gen makes for the Sundrel bench in BUILD_FOLDER/bench-data;
it is made there the first time and shared. Parrack runs from a folder of its
own beside it, where its default input files are links to that input.
"""
import os
import shutil
import subprocess
import sys

from dialogue_timing import print_region_figures, run_dialogue

ANSWERS = "\n".join([
    "90", "-90", "360", "-360", "y",                  # the whole globe
    "All", "n",                                       # name, frozen
    "10", "c", "n", "c",                              # spline, plots
    "n", ""])

LOAD_FROM = b"Okay, read in the drought reconstructions now"
LOAD_TO = b"Quillon scPDSI recons read in"
WRITE_FROM = b"Regional grid point average data saved in file"
WRITE_TO = b"spline smoothing in years"


def prepare(build):
    data = os.path.abspath(os.path.join(build, "bench-data"))
    os.makedirs(data, exist_ok=True)
    if not os.path.exists(os.path.join(data, "bench_recon.txt")):
        subprocess.run([os.path.join(build, "bench", "region_input_gen"), data], check=True)
    folder = os.path.join(build, "bench-parrack")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copy2(os.path.join(build, "parrack", "parrack"), folder)
    os.symlink(os.path.join(data, "bench_XY.txt"), os.path.join(folder, "Dummy_XY_Coordinates.txt"))
    os.symlink(os.path.join(data, "bench_recon.txt"), os.path.join(folder, "Dummy_Reconstructions.txt"))
    return folder


def run(folder):
    return run_dialogue("parrack", folder, ANSWERS, (LOAD_FROM, LOAD_TO, WRITE_FROM, WRITE_TO))


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    folder = prepare(build)
    seen, peak = run(folder)
    print_region_figures("parrack", seen, peak, os.path.join(folder, "Dummy_Reconstructions.txt"),
                         os.path.join(folder, "All_ALL.txt"), (LOAD_FROM, LOAD_TO, WRITE_FROM, WRITE_TO), 300)

if __name__ == "__main__":
    main()
