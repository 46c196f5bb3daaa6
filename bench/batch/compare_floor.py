#!/usr/bin/env python3
"""--batch and --batch --matrix against the floor of handing the same bytes
to a reader.

For each list size it writes a list of people (names "Person 1", ...,
birth days spread over sixty years), makes the finished document once
(the pairs' CSV and the matrix) into a scratch file, and then runs round by
round, each round every program once in an order that alternates (forward,
then backward):

- floor: `cat` of that finished file, which the page cache holds, into a
  pipe to `wc -c`;
- the program: `oscivant-chart --batch LIST [--matrix]` into a pipe to
  `wc -c`;
- with --baseline, a second oscivant-chart (the tree before a change) the
  same way; its document must be the same bytes.

Each run is forked and timed by bench/batch's oscivant-bench-pipe, from the
first fork to the end of both waits, the producer and wc pinned to CPUs of
their own; the producer's peak RSS comes from wait4. It prints the median
wall time and peak RSS with quartiles, and the ratio to the floor: the
median of the per-round ratios with quartiles, and the ratio of the medians.

  bench/batch/compare_floor.py BUILD_DIR [--baseline OLD_OSCIVANT_CHART]
      [--people 1000,3000] [--rounds 20] [--warmup 2] [--cpu 12]
      [--reader-cpu 13] [--only pairs|matrix]
"""
import argparse
import datetime
import filecmp
import os
import statistics
import subprocess
import sys
import tempfile

TODAY = "2025-03-15"


def write_list(path, count):
    first = datetime.date(1950, 1, 1)
    with open(path, "w", encoding="ascii") as f:
        for k in range(count):
            day = first + datetime.timedelta(days=(k * 7919) % 21915)
            f.write(f"Person {k + 1},{day.day:02d}/{day.month:02d}/{day.year}\n")


def run(runner, cpu, reader_cpu, command):
    out = subprocess.run([runner, cpu, reader_cpu] + command, check=True,
                         capture_output=True, text=True).stdout.split()
    wall, rss, status, counted = int(out[0]), int(out[1]), int(out[2]), int(out[3])
    if status != 0:
        sys.exit(f"{' '.join(command)} exited with {status}")
    return wall / 1e9, rss, counted


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4)
    return q1, median, q3


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--baseline", help="a second oscivant-chart run in the same rounds")
    parser.add_argument("--people", default="1000,3000", help="list sizes, e.g. 1000,3000,10000")
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--cpu", default="12", help="CPUs of the producer, or -")
    parser.add_argument("--reader-cpu", default="13", help="CPUs of wc -c, or -")
    parser.add_argument("--only", choices=("pairs", "matrix"))
    args = parser.parse_args()

    program = os.path.join(args.build_dir, "cli", "oscivant-chart")
    runner = os.path.join(args.build_dir, "bench", "batch", "oscivant-bench-pipe")
    modes = [m for m in (("pairs", []), ("matrix", ["--matrix"]))
             if args.only in (None, m[0])]
    print(f"producer on CPU {args.cpu}, wc -c on CPU {args.reader_cpu}; "
          f"load {os.getloadavg()[0]:.1f} at the start")
    with tempfile.TemporaryDirectory(prefix="oscivant-floor-") as scratch:
        for count in (int(n) for n in args.people.split(",")):
            people = os.path.join(scratch, f"people-{count}.csv")
            write_list(people, count)
            for mode, extra in modes:
                command = ["--batch", people, "--today", TODAY] + extra
                finished = os.path.join(scratch, f"{mode}-{count}.csv")
                with open(finished, "wb") as f:
                    subprocess.run([program] + command, stdout=f, check=True)
                size = os.path.getsize(finished)
                programs = {"floor": ["/bin/cat", finished], "program": [program] + command}
                if args.baseline:
                    before = finished + ".before"
                    with open(before, "wb") as f:
                        subprocess.run([args.baseline] + command, stdout=f, check=True)
                    if not filecmp.cmp(finished, before, shallow=False):
                        sys.exit(f"{mode} of {count}: the baseline's document differs")
                    os.remove(before)
                    programs["before"] = [args.baseline] + command
                times = {name: [] for name in programs}
                rss = {name: [] for name in programs}
                for i in range(args.warmup + args.rounds):
                    names = list(programs) if i % 2 == 0 else list(programs)[::-1]
                    for name in names:
                        wall, peak, counted = run(runner, args.cpu, args.reader_cpu,
                                                  programs[name])
                        if counted != size:
                            sys.exit(f"{name}: wc counted {counted} bytes, not {size}")
                        if i >= args.warmup:
                            times[name].append(wall)
                            rss[name].append(peak)
                print(f"\n{mode}, {count} people, {size} bytes, {args.rounds} rounds "
                      f"(load {os.getloadavg()[0]:.1f})")
                for name in programs:
                    q1, median, q3 = quartiles(times[name])
                    m1, memory, m3 = quartiles(rss[name])
                    print(f"  {name:8s} {median * 1e3:9.1f} ms (quartiles {q1 * 1e3:.1f} to "
                          f"{q3 * 1e3:.1f}); peak RSS {memory:.0f} KiB")
                for name in programs:
                    if name == "floor":
                        continue
                    ratios = [a / b for a, b in zip(times[name], times["floor"])]
                    q1, median, q3 = quartiles(ratios)
                    of_medians = statistics.median(times[name]) / statistics.median(times["floor"])
                    print(f"  {name} / floor: per round {median:.2f} (quartiles {q1:.2f} to "
                          f"{q3:.2f}), of the medians {of_medians:.2f}")
                if args.baseline:
                    ratios = [a / b for a, b in zip(times["before"], times["program"])]
                    q1, median, q3 = quartiles(ratios)
                    print(f"  before / program: per round {median:.1f} (quartiles {q1:.1f} to "
                          f"{q3:.1f})")
                os.remove(finished)


if __name__ == "__main__":
    main()
