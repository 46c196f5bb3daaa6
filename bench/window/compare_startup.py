#!/usr/bin/env python3
"""Start-up time and peak memory of the real window against the floor.

Runs the two drivers of this folder alternately, so that a burst of load on
the machine falls on both alike, optionally pinned to one CPU, and prints the
median wall time of each whole process with its quartiles, the ratio of the
medians, and the median peak resident set size.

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
    programs = {name: os.path.join(folder, name) for name in ("oscivant-floor", "oscivant-startup")}
    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    prefix = ["taskset", "-c", str(args.cpu)] if args.cpu is not None else []

    times = {name: [] for name in programs}
    rss = {name: [] for name in programs}
    for _ in range(args.warmup):
        for path in programs.values():
            run(prefix + [path], env)
    for i in range(args.runs):
        # Alternate the order too, so neither program always runs second.
        names = list(programs) if i % 2 == 0 else list(programs)[::-1]
        for name in names:
            elapsed, _ = run(prefix + [programs[name]], env)
            times[name].append(elapsed)
    for _ in range(9):
        for name, path in programs.items():
            _, out = run(prefix + [path, "--rss"], env)
            rss[name].append(int(out.split()[1]))

    floor = "oscivant-floor"
    for name in programs:
        q1, median, q3 = statistics.quantiles(times[name], n=4)
        print(f"{name:17s} start-up median {median * 1e3:6.2f} ms (quartiles {q1 * 1e3:.2f} to "
              f"{q3 * 1e3:.2f}), ratio {median / statistics.median(times[floor]):.2f}; "
              f"peak RSS median {statistics.median(rss[name])} KiB, ratio "
              f"{statistics.median(rss[name]) / statistics.median(rss[floor]):.2f}")


if __name__ == "__main__":
    main()
