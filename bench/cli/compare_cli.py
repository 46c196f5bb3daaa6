#!/usr/bin/env python3
"""Start-up time and peak memory of oscivant-chart's commands against an
empty C++ program.

Runs every command of the table below and the empty program (bench/cli's
oscivant-empty, built with the same compiler and flags) round by round,
each round every program once, in an order that alternates (forward, then
backward), so that a burst of load on the machine falls on all alike. Each
run is one whole process started the same way, by bench/cli's
oscivant-bench-run (fork and exec, standard output and error on /dev/null),
timed by it from the fork to the end of its wait; its peak resident set
size comes from the kernel's accounting of the ended child (wait4). The
small parent keeps that figure the child's own: a child forked from this
script would be charged the interpreter's memory until its exec.

For each command it prints the median wall time and peak RSS with their
quartiles and the ratio to the empty program: the median of the per-round
ratios (with quartiles) and the ratio of the medians. The commands that
draw nothing are held to an aim of 3 times the empty program (the median
of the per-round ratios): well above the system's shared C++ runtime's
start, well below a command that loads Qt (9 to 16 times).

--baseline adds the same commands run by a second oscivant-chart (for
example a build of the tree before a change) to the same rounds and prints
each command's ratio new / old.

  bench/cli/compare_cli.py BUILD_DIR [--baseline OLD_OSCIVANT_CHART]
      [--rounds 40] [--warmup 5] [--cpu 12] [--only NAME,NAME]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

# name, arguments, exit status, held to the aim. The pictures are compared
# with the old program only. Outputs go to standard output (/dev/null): a
# file is synced to the disk by the writer, which costs what the disk costs
# at that moment (milliseconds on a busy machine), so the one row that
# writes a file, the calendar, is listed and not held to the aim. Files
# named here are written into a scratch folder.
TODAY = ["--today", "2025-03-15"]
PAIR = ["--you", "12/05/1990", "--them", "13/05/1990"] + TODAY
COMMANDS = [
    ("help", ["--help"], 0, True),
    ("version", ["--version"], 0, True),
    ("usage error", ["--frobnicate"], 2, True),
    ("refused date", ["--you", "31/02/1990", "--them", "13/05/1990"] + TODAY, 1, True),
    ("chart text", PAIR, 0, True),
    ("chart json", PAIR + ["--json"], 0, True),
    ("critical text", ["--critical", "--you", "12/05/1990"] + TODAY, 0, True),
    ("critical csv", ["--critical", "--you", "12/05/1990", "--csv"] + TODAY, 0, True),
    ("critical json", ["--critical", "--you", "12/05/1990", "--json"] + TODAY, 0, True),
    ("critical ics", ["--critical", "--you", "12/05/1990", "--them", "13/05/1990",
                      "--ics", "-"] + TODAY, 0, True),
    ("ics to a file", ["--critical", "--you", "12/05/1990", "--them", "13/05/1990",
                       "--ics", "{dir}/days.ics"] + TODAY, 0, False),
    ("batch", ["--batch", "{dir}/people.csv"] + TODAY, 0, True),
    ("matrix", ["--batch", "{dir}/people.csv", "--matrix"] + TODAY, 0, True),
    ("png", PAIR + ["--png", "-"], 0, False),
    ("svg", PAIR + ["--svg", "-"], 0, False),
    ("pdf", PAIR + ["--pdf", "-"], 0, False),
]
AIM = 3.0

# 20 people: 190 pairs, small enough that start-up dominates.
PEOPLE = "".join(f"Person {i},{1 + i % 28:02d}/{1 + i % 12:02d}/{1960 + i}\n" for i in range(20))


def parse_cpus(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def run_once(runner, command, expected_status, cpus):
    """Wall time in seconds and peak RSS in KiB of one whole process."""
    result = subprocess.run([runner, cpus or "-"] + command, stdout=subprocess.PIPE, check=True,
                            text=True)
    nanoseconds, peak, code = (int(field) for field in result.stdout.split())
    if code != expected_status:
        sys.exit(f"{' '.join(command)} exited with {code}, not {expected_status}")
    return nanoseconds * 1e-9, peak


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4)
    return q1, median, q3


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--baseline", help="a second oscivant-chart whose commands run too")
    parser.add_argument("--rounds", type=int, default=40, help="alternating rounds (default 40)")
    parser.add_argument("--warmup", type=int, default=5)
    parser.add_argument("--cpu", help="pin every run to these CPUs, e.g. 12 or 12-14")
    parser.add_argument("--only", help="only these commands of the table, comma-separated")
    args = parser.parse_args()

    empty = os.path.join(args.build_dir, "bench", "cli", "oscivant-empty")
    chart = os.path.join(args.build_dir, "cli", "oscivant-chart")
    runner = os.path.join(args.build_dir, "bench", "cli", "oscivant-bench-run")
    cpus = ",".join(str(cpu) for cpu in sorted(parse_cpus(args.cpu))) if args.cpu else None
    table = COMMANDS
    if args.only:
        wanted = set(args.only.split(","))
        table = [row for row in COMMANDS if row[0] in wanted]
        if len(table) != len(wanted):
            sys.exit(f"unknown command in --only: {args.only}")

    with tempfile.TemporaryDirectory() as scratch:
        with open(os.path.join(scratch, "people.csv"), "w") as people:
            people.write(PEOPLE)
        programs = {"empty": ([empty], 0)}
        for name, arguments, status, _ in table:
            filled = [a.replace("{dir}", scratch) for a in arguments]
            programs[name] = ([chart] + filled, status)
            if args.baseline:
                programs["old " + name] = ([args.baseline] + filled, status)
        for _ in range(args.warmup):
            for command, status in programs.values():
                run_once(runner, command, status, cpus)
        times = {name: [] for name in programs}
        rss = {name: [] for name in programs}
        for i in range(args.rounds):
            # Alternate the order too, so no program always runs first or last.
            names = list(programs) if i % 2 == 0 else list(programs)[::-1]
            for name in names:
                elapsed, peak = run_once(runner, *programs[name], cpus)
                times[name].append(elapsed)
                rss[name].append(peak)

    print(f"{args.rounds} rounds" + (f", pinned to CPU {args.cpu}" if args.cpu else ""))
    e1, empty_median, e3 = quartiles(times["empty"])
    print(f"{'empty':16s} {empty_median * 1e3:6.2f} ms ({e1 * 1e3:.2f} to {e3 * 1e3:.2f}), "
          f"peak RSS {statistics.median(rss['empty']):.0f} KiB")
    print(f"{'command':16s} {'median ms':>9s} {'quartiles':>13s} {'RSS KiB':>8s} "
          f"{'/ empty':>7s} {'(quartiles)':>13s} {'of medians':>10s}"
          + ("  new / old" if args.baseline else ""))
    missed = []
    for name, _, _, held in table:
        q1, median, q3 = quartiles(times[name])
        ratios = [a / b for a, b in zip(times[name], times["empty"])]
        r1, ratio, r3 = quartiles(ratios)
        line = (f"{name:16s} {median * 1e3:9.2f} {q1 * 1e3:6.2f}-{q3 * 1e3:<6.2f} "
                f"{statistics.median(rss[name]):8.0f} {ratio:7.2f} {r1:6.2f}-{r3:<6.2f} "
                f"{median / empty_median:10.2f}")
        if args.baseline:
            old = times["old " + name]
            versus = [a / b for a, b in zip(times[name], old)]
            v1, against, v3 = quartiles(versus)
            old_ratio = statistics.median([a / b for a, b in zip(old, times["empty"])])
            line += (f"  {against:.3f} ({v1:.3f}-{v3:.3f}), old {statistics.median(old) * 1e3:.2f} ms"
                     f" = {old_ratio:.2f} x empty, {statistics.median(rss['old ' + name]):.0f} KiB")
        if held and ratio > AIM:
            missed.append(name)
        print(line)
    print(f"aim for the commands that draw nothing, {AIM:.1f} x empty: "
          + ("met" if not missed else "missed by " + ", ".join(missed)))


if __name__ == "__main__":
    main()
