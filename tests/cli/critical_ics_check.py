#!/usr/bin/python3
"""Reads oscivant-chart's --critical --ics files with Debian's iCalendar
library: the events the rule asks for, all-day dates, unique UIDs that
stay the same from run to run, and the line rules of the format.

Usage: critical_ics_check.py OSCIVANT_CHART
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

PERIODS = {"Physical": 23, "Intellectual": 33, "Emotional": 28}
YOU, THEM = datetime.date(1985, 3, 14), datetime.date(1990, 11, 2)
TODAY = "2025-06-15"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def critical(birth, day):
    """The cycles in cycle order whose zero lies within day: some k T / 2
    in [t, t + 1), tested on exact halves (2t <= k T < 2t + 2)."""
    t = (day - birth).days
    if t < 0:
        return []
    return [name for name, period in PERIODS.items()
            if any(2 * t <= k * period < 2 * t + 2 for k in range(2 * t // period, 2 * t // period + 2))]


def expected_events(first, days):
    events = {}
    for i in range(days):
        day = first + datetime.timedelta(days=i)
        yours, theirs = critical(YOU, day), critical(THEM, day)
        if yours:
            events[(day, "You")] = yours
        if theirs:
            events[(day, "Them")] = theirs
        shared = [c for c in yours if c in theirs]
        if shared:
            events[(day, "Shared")] = shared
    return events


def run(exe, directory, name, *args):
    path = os.path.join(directory, name)
    result = subprocess.run([exe, "--critical", "--you", "14/03/1985", "--them", "02/11/1990",
                             "--today", TODAY, "--ics", path, *args],
                            capture_output=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    check(result.returncode == 0, f"{name}: exit {result.returncode}: {result.stderr!r}")
    with open(path, "rb") as f:
        return f.read()


def events_of(data, label):
    """Checks the raw lines, then parses; returns {(date, who): (uid, summary)}."""
    check(data.endswith(b"\r\n"), f"{label}: does not end with CRLF")
    lines = data.split(b"\r\n")[:-1]
    check(all(b"\n" not in line and b"\r" not in line for line in lines),
          f"{label}: a line end other than CRLF")
    check(all(len(line) <= 75 for line in lines), f"{label}: a line longer than 75 octets")
    check(any(line.startswith(b" ") for line in lines), f"{label}: nothing folded")

    calendar = icalendar.Calendar.from_ical(data)
    check(str(calendar["VERSION"]) == "2.0", f"{label}: VERSION")
    check(bool(str(calendar.get("PRODID", ""))), f"{label}: no PRODID")
    found = {}
    for event in calendar.walk("VEVENT"):
        start, end = event.decoded("DTSTART"), event.decoded("DTEND")
        summary = str(event["SUMMARY"])
        uid = str(event["UID"])
        check(type(start) is datetime.date and type(end) is datetime.date,
              f"{label}: {summary} is not all-day: {start!r} {end!r}")
        check(end - start == datetime.timedelta(days=1), f"{label}: {summary} lasts {end - start}")
        check(event.decoded("DTSTAMP") == datetime.datetime(2025, 6, 15, tzinfo=datetime.timezone.utc),
              f"{label}: DTSTAMP {event.decoded('DTSTAMP')!r}")
        who = summary.split(":")[0]
        check((start, who) not in found, f"{label}: two events for {start} {who}")
        check(uid not in [u for u, _ in found.values()], f"{label}: UID {uid} twice")
        found[(start, who)] = (uid, summary)
    return found


def compare(found, expected, label):
    check(len(found) == len(expected),
          f"{label}: {len(found)} events, the rule gives {len(expected)}")
    for key, cycles in expected.items():
        if key not in found:
            failures.append(f"{label}: no event for {key[0]} {key[1]}")
            continue
        summary = found[key][1]
        check(", ".join(cycles) in summary, f"{label}: {summary!r} does not name {cycles}")
        if key[1] != "Shared":
            # A single critical cycle is the usual case and goes unsaid.
            kind = {1: None, 2: "(double)", 3: "(triple)"}[len(cycles)]
            if kind:
                check(summary.endswith(kind), f"{label}: {summary!r} does not say {kind}")
            else:
                check(not summary.endswith(")"), f"{label}: {summary!r} names a kind")


def main():
    exe = sys.argv[1]
    with tempfile.TemporaryDirectory() as directory:
        # The chart's window of today: June to August 2025.
        first = run(exe, directory, "first.ics")
        again = run(exe, directory, "again.ics")
        check(first == again, "two runs on the same inputs differ")
        window = events_of(first, "window")
        compare(window, expected_events(datetime.date(2025, 6, 1), 92), "window")

        # A longer range over a leap day that overlaps the window: the same
        # events keep their UIDs.
        longer = events_of(run(exe, directory, "longer.ics", "--from", "2024-02-01", "--days", "600"),
                           "longer")
        compare(longer, expected_events(datetime.date(2024, 2, 1), 600), "longer")
        overlap = [key for key in window if key in longer]
        check(len(overlap) == len(window), "the window is not inside the longer range")
        for key in overlap:
            check(window[key][0] == longer[key][0],
                  f"UID of {key} changes with the range: {window[key][0]} {longer[key][0]}")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
