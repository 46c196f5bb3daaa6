#!/usr/bin/env python3
"""Start-up time and peak memory of the real window against the floors.

Runs the drivers of this folder round by round, each round every program
once, in an order that alternates (forward, then backward), so that a burst
of load on the machine falls on all alike. Each run is one whole process,
timed from its start to its exit; its peak resident set size comes from the
kernel's accounting of the ended child (wait4), measured from outside.

The floors are the smallest main window (oscivant-floor), the same window
at the real one's client size (oscivant-floor --sized), whose larger backing
store the real window cannot avoid, and that window with the real one's
menu bar above it (oscivant-floor --menu), the floor the aims are set
against. The ratios are reported against each, as the ratio of the medians
and as the median of the per-round ratios with their quartiles (the spread).

--breakdown adds the floors between the menu floor and the window: Qt's own
menu bar, which reads the extension button's icon at once (--menu
--probing-menu), the window's form on Qt's own classes (--form: the same
controls, in the default font), and that form in the window's fonts (--form
--fonts); it prints each step's per-round ratio, from the sized floor to the
window.

--baseline adds the oscivant-startup of another build (for example the tree
before a change) to the same rounds, so before and after saw the same load.

--xvfb starts a private Xvfb (its display number chosen by the server, on
its own CPU) and runs the programs on it with the xcb platform; nothing has
to be set up by hand. Otherwise the platform is --platform (offscreen unless
told), on the display the environment names.

  bench/window/compare_startup.py BUILD_DIR [--baseline OLD_BUILD_DIR]
      [--pairs 100] [--warmup 10] [--cpu 12] [--xvfb [--server-cpu 13]]
      [--breakdown]
"""
import argparse
import contextlib
import os
import statistics
import subprocess
import sys
import time


def parse_cpus(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def run_once(command, env, cpus):
    """Wall time in seconds and peak RSS in KiB of one whole process."""
    def pin():
        if cpus:
            os.sched_setaffinity(0, cpus)
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, preexec_fn=pin)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {child.returncode}")
    return elapsed, usage.ru_maxrss


@contextlib.contextmanager
def private_xvfb(server_cpus):
    """A fresh Xvfb; yields its DISPLAY value and stops it afterwards."""
    read_end, write_end = os.pipe()
    def pin():
        if server_cpus:
            os.sched_setaffinity(0, server_cpus)
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1400x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=pin)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    try:
        yield f":{number}"
    finally:
        server.terminate()
        server.wait()


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4)
    return q1, median, q3


# From the sized floor to the window, each program adding one thing to the
# one before it.
STEPS = ["sized floor", "menu floor", "form floor", "fonts floor", "window"]


def report(times, rss, floors):
    print(f"{len(next(iter(times.values())))} rounds")
    for name in times:
        q1, median, q3 = quartiles(times[name])
        m1, memory, m3 = quartiles(rss[name])
        print(f"{name:18s} start-up median {median * 1e3:6.2f} ms (quartiles {q1 * 1e3:.2f} to "
              f"{q3 * 1e3:.2f}); peak RSS median {memory:.0f} KiB (quartiles {m1:.0f} to {m3:.0f})")
    for floor in floors:
        for name in times:
            if name in floors:
                continue
            lines = []
            for label, values in (("start-up", times), ("peak RSS", rss)):
                of_medians = statistics.median(values[name]) / statistics.median(values[floor])
                pairs = [a / b for a, b in zip(values[name], values[floor])]
                q1, median, q3 = quartiles(pairs)
                lines.append(f"{label} {of_medians:.3f} (per round: median {median:.3f}, "
                             f"quartiles {q1:.3f} to {q3:.3f})")
            print(f"{name} / {floor}: " + "; ".join(lines))
    steps = [name for name in STEPS if name in times]
    if len(steps) > 2:
        for before, after in zip(steps, steps[1:]):
            lines = []
            for label, values in (("start-up", times), ("peak RSS", rss)):
                pairs = [a / b for a, b in zip(values[after], values[before])]
                q1, median, q3 = quartiles(pairs)
                lines.append(f"{label} {median:.3f} (quartiles {q1:.3f} to {q3:.3f})")
            print(f"step {after} / {before}, per round: " + "; ".join(lines))
    if "baseline window" in times:
        for label, values in (("start-up", times), ("peak RSS", rss)):
            pairs = [a / b for a, b in zip(values["window"], values["baseline window"])]
            q1, median, q3 = quartiles(pairs)
            print(f"window / baseline window, {label}: per round median {median:.3f}, "
                  f"quartiles {q1:.3f} to {q3:.3f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--baseline", help="a second build whose oscivant-startup runs too")
    parser.add_argument("--pairs", "--runs", type=int, default=100, dest="pairs",
                        help="rounds of alternating runs (default 100)")
    parser.add_argument("--warmup", type=int, default=10)
    parser.add_argument("--cpu", help="pin every run to these CPUs, e.g. 12 or 12-14")
    parser.add_argument("--platform", default="offscreen", help="QT_QPA_PLATFORM, e.g. xcb")
    parser.add_argument("--xvfb", action="store_true", help="run on a private Xvfb, with xcb")
    parser.add_argument("--server-cpu", default="13", help="pin the private Xvfb to these CPUs")
    parser.add_argument("--no-plain-floor", action="store_true",
                        help="leave out the floor of the default size")
    parser.add_argument("--breakdown", action="store_true",
                        help="add the floors between the menu floor and the window")
    args = parser.parse_args()

    def folder(build):
        return os.path.join(build, "bench", "window")

    floor_path = os.path.join(folder(args.build_dir), "oscivant-floor")
    programs = {}
    if not args.no_plain_floor:
        programs["floor"] = [floor_path]
    programs["sized floor"] = [floor_path, "--sized"]
    programs["menu floor"] = [floor_path, "--menu"]
    if args.breakdown:
        programs["probing menu floor"] = [floor_path, "--menu", "--probing-menu"]
        programs["form floor"] = [floor_path, "--form"]
        programs["fonts floor"] = [floor_path, "--form", "--fonts"]
    programs["window"] = [os.path.join(folder(args.build_dir), "oscivant-startup")]
    if args.baseline:
        programs["baseline window"] = [os.path.join(folder(args.baseline), "oscivant-startup")]
    floors = [name for name in ("menu floor", "sized floor", "floor") if name in programs]
    cpus = parse_cpus(args.cpu) if args.cpu else None

    with contextlib.ExitStack() as stack:
        platform = args.platform
        if platform == "offscreen":
            # A desktop-sized screen, as the tests use: on the platform's own
            # 800 x 600 the window would not fit and would scroll.
            platform += ":configfile=" + os.path.join(
                os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support",
                "offscreen_screen.json")
        env = dict(os.environ, QT_QPA_PLATFORM=platform)
        if args.xvfb:
            env["DISPLAY"] = stack.enter_context(private_xvfb(parse_cpus(args.server_cpu)))
            env["QT_QPA_PLATFORM"] = "xcb"
            env.pop("WAYLAND_DISPLAY", None)
        print(f"platform {env['QT_QPA_PLATFORM']}"
              + (f" on {env['DISPLAY']}" if env["QT_QPA_PLATFORM"] == "xcb" else "")
              + (f", programs pinned to CPU {args.cpu}" if args.cpu else ""))
        for _ in range(args.warmup):
            for command in programs.values():
                run_once(command, env, cpus)
        times = {name: [] for name in programs}
        rss = {name: [] for name in programs}
        for i in range(args.pairs):
            # Alternate the order too, so no program always runs first or last.
            names = list(programs) if i % 2 == 0 else list(programs)[::-1]
            for name in names:
                elapsed, peak = run_once(programs[name], env, cpus)
                times[name].append(elapsed)
                rss[name].append(peak)
    report(times, rss, floors)


if __name__ == "__main__":
    main()
