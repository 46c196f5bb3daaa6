#!/usr/bin/python3
"""Hands oscivant-chart's critical-day files to the programs that use them:
a year's calendar imported into khal and calcurse, each in a scratch
folder, must hold one all-day event per day and person and per shared day
as the rule gives them; importing the file again, or one made with the two
persons' roles swapped, must add nothing to khal, which matches events by
UID. The CSV is read with Python's csv reader.

Usage: critical_import_check.py OSCIVANT_CHART
"""
import csv
import datetime
import io
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from critical_ics_check import expected_events  # noqa: E402  (the rule, written once for tests)
from khal_config import write_khal_config  # noqa: E402

YOU, THEM = "14/03/1985", "02/11/1990"  # the birth dates critical_ics_check's rule is for
FIRST, DAYS = datetime.date(2026, 1, 1), 365
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(command, env, what):
    result = subprocess.run(command, capture_output=True, env=env)
    check(result.returncode == 0,
          f"{what}: exit {result.returncode}: {result.stderr.decode(errors='replace')!r}")
    return result.stdout.decode()


def chart(exe, env, *args):
    return run([exe, "--critical", "--today", "2025-12-01", "--from", FIRST.isoformat(),
                "--days", str(DAYS), *args], env, "oscivant-chart " + " ".join(args))


def expected_keys(names=("You", "Them")):
    """{(date, first word of the summary)}: You, Them (or their names) and Shared."""
    words = {"You": names[0], "Them": names[1], "Shared": "Shared"}
    return {(day, words[who]) for day, who in expected_events(FIRST, DAYS)}


def key_of(day, title):
    return (day, title.split(":")[0])


def khal_events(config, env):
    """(start date, start time, end date, title) of every event of the range."""
    out = run(["khal", "-c", config, "list", "--day-format", "",
               "--format", "{start-date}|{start-time}|{end-date}|{title}",
               FIRST.isoformat(), (FIRST + datetime.timedelta(days=DAYS - 1)).isoformat()],
              env, "khal list")
    return [line.split("|", 3) for line in out.splitlines() if line]


def check_khal(exe, directory, env):
    year = os.path.join(directory, "year.ics")
    swapped = os.path.join(directory, "swapped.ics")
    chart(exe, env, "--you", YOU, "--them", THEM, "--ics", year)
    chart(exe, env, "--you", THEM, "--them", YOU, "--ics", swapped)
    calendar = os.path.join(directory, "khal-calendar")
    os.mkdir(calendar)
    config = write_khal_config(directory, "critical", calendar)
    want = expected_keys()
    imports = [("the year's file", year), ("the same file again", year),
               ("the file with the roles swapped", swapped)]
    for label, path in imports:
        run(["khal", "-c", config, "import", "--batch", "-a", "critical", path], env,
            f"khal import of {label}")
        stored = [name for name in os.listdir(calendar) if name.endswith(".ics")]
        check(len(stored) == len(want),
              f"khal after {label}: {len(stored)} events stored, the rule gives {len(want)}")
    events = khal_events(config, env)
    check(len(events) == len(want), f"khal lists {len(events)} events, the rule gives {len(want)}")
    got = set()
    for start, time, end, title in events:
        check(time == "" and start == end, f"khal: not an all-day event: {start} {time} {title}")
        got.add(key_of(datetime.date.fromisoformat(start), title))
    # The last import holds the swapped file, whose You is the first one's Them.
    swapped_want = {(day, {"You": "Them", "Them": "You"}.get(who, who)) for day, who in want}
    check(got == swapped_want, f"khal: events differ from the rule: {sorted(got ^ swapped_want)[:5]}")


def check_calcurse(exe, directory, env):
    year = os.path.join(directory, "year-named.ics")
    chart(exe, env, "--you", YOU, "--them", THEM, "--you-name", "Ann", "--them-name", "Zoë",
          "--ics", year)
    data = os.path.join(directory, "calcurse")
    os.mkdir(data)
    report = run(["calcurse", "-D", data, "-i", year], env, "calcurse -i")
    want = expected_keys(("Ann", "Zoë"))
    check(f"0 apps / {len(want)} events / 0 todos / 0 skipped" in report,
          f"calcurse's import report: {report!r}, the rule gives {len(want)} events")
    got = set()
    with open(os.path.join(data, "apts"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        # An all-day event: "MM/DD/YYYY [1] summary" (a timed one has "@").
        date, marker, rest = line.split(" ", 2)
        check(marker == "[1]", f"calcurse: not an all-day event: {line!r}")
        day = datetime.datetime.strptime(date, "%m/%d/%Y").date()
        got.add(key_of(day, rest.split(" ", 1)[1] if rest.startswith(">") else rest))
    check(len(lines) == len(want), f"calcurse holds {len(lines)} events, the rule gives {len(want)}")
    check(got == want, f"calcurse: events differ from the rule: {sorted(got ^ want)[:5]}")


def check_csv(exe, env):
    names = ('Doe, "Jane"', "Zoë")
    args = ["--you", YOU, "--them", THEM, "--you-name", names[0], "--them-name", names[1]]
    rows = list(csv.reader(io.StringIO(chart(exe, env, *args, "--csv"), newline="")))
    try:
        listed = json.loads(chart(exe, env, *args, "--json"))
    except json.JSONDecodeError:
        failures.append("--json printed no JSON")
        return
    check(rows[:1] == [["date", "person", "cycles", "kind"]], f"CSV header {rows[:1]}")
    body = rows[1:]
    check(all(len(row) == 4 for row in body), "a CSV row without four fields")
    want = [(d["date"], d["name"], "+".join(d["cycles"])) for d in listed["critical_days"]]
    got = [(r[0], r[1], r[2]) for r in body if r[1] != "shared"]
    check(got == want, "CSV persons' rows differ from the JSON list")
    check({r[1] for r in body} == {names[0], names[1], "shared"}, "CSV person column")
    shared = [(r[0], r[2]) for r in body if r[1] == "shared"]
    check(shared == [(s["date"], "+".join(s["cycles"])) for s in listed["shared"]],
          "CSV shared rows differ from the JSON list")
    check([r[0] for r in body] == sorted(r[0] for r in body), "CSV rows not in date order")
    kinds = {1: "single", 2: "double", 3: "triple"}
    check(all(r[3] == kinds[len(r[2].split("+"))] for r in body), "a CSV kind does not count cycles")


def main():
    exe = sys.argv[1]
    with tempfile.TemporaryDirectory() as directory:
        # Nothing of the user's: khal and calcurse keep everything here.
        env = dict(os.environ, HOME=directory, QT_QPA_PLATFORM="offscreen",
                   XDG_CONFIG_HOME=os.path.join(directory, "config"),
                   XDG_DATA_HOME=os.path.join(directory, "data"), LC_ALL="C.UTF-8")
        check_khal(exe, directory, env)
        check_calcurse(exe, directory, env)
        check_csv(exe, env)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
