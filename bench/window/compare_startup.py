#!/usr/bin/env python3
"""Start-up time and peak memory of the real window against the floor.

Runs the drivers of this folder alternately, so that a burst of load on the
machine falls on all alike, optionally pinned to one CPU, and prints the
median wall time of each whole process with its quartiles, the ratios of the
medians, and the median peak resident set size. There are two floors: the
smallest main window, and the same window at the real one's client size
(oscivant-floor --sized), whose larger backing store the real window cannot
avoid.

  bench/window/compare_startup.py BUILD_DIR [--runs 200] [--cpu 3] [--platform offscreen]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def run(command, env):
    start = time.perf_counter()
    done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, check=False)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {done.returncode}")
    return elapsed, done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--warmup", type=int, default=10)
    parser.add_argument("--cpu", type=int, help="pin every run to this CPU")
    parser.add_argument("--platform", default="offscreen", help="QT_QPA_PLATFORM, e.g. xcb")
    args = parser.parse_args()

    folder = os.path.join(args.build_dir, "bench", "window")
    floor_path = os.path.join(folder, "oscivant-floor")
    programs = {
        "oscivant-floor": [floor_path],
        "floor --sized": [floor_path, "--sized"],
        "oscivant-startup": [os.path.join(folder, "oscivant-startup")],
    }
    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    prefix = ["taskset", "-c", str(args.cpu)] if args.cpu is not None else []

    times = {name: [] for name in programs}
    rss = {name: [] for name in programs}
    for _ in range(args.warmup):
        for command in programs.values():
            run(prefix + command, env)
    for i in range(args.runs):
        # Alternate the order too, so neither program always runs second.
        names = list(programs) if i % 2 == 0 else list(programs)[::-1]
        for name in names:
            elapsed, _ = run(prefix + programs[name], env)
            times[name].append(elapsed)
    for _ in range(9):
        for name, command in programs.items():
            _, out = run(prefix + command + ["--rss"], env)
            rss[name].append(int(out.split()[1]))

    floors = ("oscivant-floor", "floor --sized")
    for name in programs:
        q1, median, q3 = statistics.quantiles(times[name], n=4)
        ratios = ", ".join(f"{median / statistics.median(times[f]):.2f}" for f in floors)
        memory = statistics.median(rss[name])
        rss_ratios = ", ".join(f"{memory / statistics.median(rss[f]):.2f}" for f in floors)
        print(f"{name:17s} start-up median {median * 1e3:6.2f} ms (quartiles {q1 * 1e3:.2f} to "
              f"{q3 * 1e3:.2f}), ratios {ratios}; peak RSS median {memory} KiB, "
              f"ratios {rss_ratios}")
    print("(ratios against oscivant-floor, then against floor --sized)")

if __name__ == "__main__":
    main()
