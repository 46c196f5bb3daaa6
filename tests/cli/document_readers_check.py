#!/usr/bin/python3
"""Hands oscivant-chart's documents at their edges to the programs that read
them.

  document_readers_check.py calendars OSCIVANT_CHART LIBICAL_CHECK
      The boundary calendars (the last months of year 9999, the calendar's
      last day, long UTF-8 names with the characters iCalendar escapes) read
      by Debian's iCalendar library, libical's strict parser with its iTIP
      restrictions, calcurse and khal, each finding every event the JSON list
      names; a range without a critical day writes no calendar at all.

  document_readers_check.py spreadsheet OSCIVANT_CHART SOFFICE
      A list of names that spreadsheets run as formulas, as --batch and
      --critical --csv write it, converted by LibreOffice without a display:
      not one cell may be a formula, while the same names written raw are
      (so the check can see one). Exit 77 (skipped) when LibreOffice cannot
      run here.
"""
import datetime
import json
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from khal_config import write_khal_config  # noqa: E402

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(command, env, what, status=0):
    result = subprocess.run(command, capture_output=True, env=env)
    check(result.returncode == status,
          f"{what}: exit {result.returncode}, not {status}: "
          f"{result.stderr.decode(errors='replace')[-800:]!r}")
    return result


LONG = "Zoë Ångström-Łukasiewicz; \"Ann\", back\\slash " * 4  # every escape, 160+ octets
HAN = "欧阳司马诸葛上官夏侯皇甫" * 6


def expected_events(listed, you, them):
    """(date, first word of the summary) of every event the JSON list gives."""
    words = {"you": you, "them": them}
    events = [(d["date"], words[d["person"]]) for d in listed["critical_days"]]
    events += [(s["date"], "Shared") for s in listed["shared"]]
    return sorted(events)


def calendars(exe, libical, directory, env):
    cases = [
        # name, arguments, names, whether khal can take it
        ("the last quarter of 9999",
         ["--you", "06/11/9950", "--them", "12/12/9960", "--today", "9999-12-31",
          "--from", "9999-10-01", "--days", "91"], ("You", "Them"), True),
        ("the calendar's last day",
         ["--you", "06/11/9950", "--them", "12/12/9960", "--today", "9999-12-31",
          "--from", "9999-12-01", "--days", "31"], ("You", "Them"), False),
        ("long UTF-8 names",
         ["--you", "14/03/1985", "--them", "02/11/1990", "--today", "2025-06-15",
          "--you-name", LONG, "--them-name", HAN], (LONG, HAN), True),
        ("the first years",
         ["--you", "01/01/0001", "--today", "0001-03-15", "--from", "0001-01-01",
          "--days", "90"], ("You", "Them"), True),
    ]
    import icalendar
    for label, args, names, khal_reads in cases:
        ics = os.path.join(directory, re.sub(r"\W+", "-", label) + ".ics")
        made = run([exe, "--critical", *args, "--ics", ics], env, f"{label}: oscivant-chart")
        if made.returncode != 0:
            continue
        listed = json.loads(run([exe, "--critical", *args, "--json"], env, f"{label}: --json")
                            .stdout)
        want = expected_events(listed, *names)
        check(want, f"{label}: the case lists no critical day")
        data = open(ics, "rb").read()
        check(not re.search(rb"^(DTSTART|DTEND|DTSTAMP)[^:]*:[0-9]{9}", data, re.M),
              f"{label}: a date of a year past four digits")

        # Debian's iCalendar library.
        got = []
        for event in icalendar.Calendar.from_ical(data).walk("VEVENT"):
            start = event.decoded("DTSTART")
            length = (event.decoded("DTEND") - start if "DTEND" in event
                      else event.decoded("DURATION"))
            check(type(start) is datetime.date and length == datetime.timedelta(days=1),
                  f"{label}: icalendar: {start!r} lasts {length!r}")
            got.append((start.isoformat(), str(event["SUMMARY"]).split(": ")[0]))
        check(sorted(got) == want, f"{label}: icalendar reads {sorted(got)[:3]}, want {want[:3]}")

        # libical, strict and with the iTIP restrictions.
        strict = run([libical, ics], env, f"{label}: libical")
        check(f"events {len(want)}\n".encode() in strict.stdout,
              f"{label}: libical: {strict.stdout.decode(errors='replace')[-300:]!r}")

        # calcurse imports every event as an all-day one.
        data_dir = os.path.join(directory, "calcurse-" + os.path.basename(ics))
        os.mkdir(data_dir)
        report = run(["calcurse", "-D", data_dir, "-i", ics], env, f"{label}: calcurse").stdout
        check(f"0 apps / {len(want)} events / 0 todos / 0 skipped".encode() in report,
              f"{label}: calcurse: {report!r}")

        # khal: Python's dates end on 9999-12-31, so khal cannot hold an
        # event that ends after it, however it is written.
        if khal_reads:
            khal(label, ics, want, directory, env)


def khal(label, ics, want, directory, env):
    base = os.path.join(directory, "khal-" + os.path.basename(ics))
    calendar = os.path.join(base, "calendar")
    os.makedirs(calendar)
    config = write_khal_config(base, "days", calendar)
    run(["khal", "-c", config, "import", "--batch", "-a", "days", ics], env, f"{label}: khal import")
    stored = [n for n in os.listdir(calendar) if n.endswith(".ics")]
    check(len(stored) == len(want), f"{label}: khal stored {len(stored)} of {len(want)} events")
    first, last = want[0][0], want[-1][0]
    out = run(["khal", "-c", config, "list", "--day-format", "",
               "--format", "{start-date}|{end-date}|{title}", first, last],
              env, f"{label}: khal list").stdout.decode()
    def iso(day):  # khal writes year 1 as "1"
        y, m, d = day.split("-")
        return f"{int(y):04d}-{m}-{d}"
    got = sorted((iso(s), t.split(": ")[0]) for s, e, t in
                 (line.split("|", 2) for line in out.splitlines() if line) if s == e)
    check(got == want, f"{label}: khal lists {got[:3]}, want {want[:3]}")


def empty_range(exe, directory, env):
    ics = os.path.join(directory, "empty.ics")
    run([exe, "--critical", "--you", "14/03/1985", "--today", "2025-06-15", "--from",
         "2025-06-02", "--days", "1", "--ics", ics], env, "an empty range", status=4)
    check(not os.path.exists(ics), "an empty range wrote a calendar")


FORMULAS = ['=HYPERLINK("http://example.org/x","click")', "=1+2", "+3", "-4", "@SUM(1;2)",
            "=cmd|' /C calc'!A0"]


def spreadsheet(exe, soffice, directory, env):
    listing = os.path.join(directory, "names.csv")
    with open(listing, "w", encoding="utf-8") as f:
        f.write("Ann,01/01/2000\n")
        for k, name in enumerate(FORMULAS):
            f.write('"' + name.replace('"', '""') + f'",{10 + k:02d}/01/2000\n')
    documents = {
        "pairs.csv": run([exe, "--batch", listing, "--today", "2025-03-15"], env, "--batch").stdout,
        "matrix.csv": run([exe, "--batch", listing, "--matrix", "--today", "2025-03-15"], env,
                          "--batch --matrix").stdout,
        "critical.csv": run([exe, "--critical", "--you", "14/03/1985", "--them", "02/11/1990",
                             "--today", "2025-06-15", "--you-name", FORMULAS[0],
                             "--them-name", FORMULAS[4], "--csv"], env, "--critical --csv").stdout,
        # The same names unguarded: LibreOffice must find formulas here.
        "control.csv": ("name\n" + "\n".join('"' + n.replace('"', '""') + '"' for n in FORMULAS)
                        + "\n").encode(),
    }
    for name, data in documents.items():
        with open(os.path.join(directory, name), "wb") as f:
            f.write(data)
    converted = os.path.join(directory, "converted")
    profile = "file://" + os.path.join(directory, "profile")
    try:
        result = subprocess.run(
            [soffice, f"-env:UserInstallation={profile}", "--headless", "--norestore",
             "--convert-to", "fods", "--outdir", converted,
             *[os.path.join(directory, name) for name in documents]],
            capture_output=True, env=env, timeout=240)
    except (OSError, subprocess.TimeoutExpired) as error:
        print("SKIP: LibreOffice could not run here:", error)
        return 77
    if result.returncode != 0 or not os.path.isdir(converted):
        print("SKIP: LibreOffice could not run here:",
              result.stderr.decode(errors="replace")[-400:])
        return 77
    for name in documents:
        path = os.path.join(converted, name.replace(".csv", ".fods"))
        if not os.path.exists(path):
            failures.append(f"{name}: LibreOffice wrote no spreadsheet")
            continue
        cells = open(path, encoding="utf-8").read()
        formulas = re.findall(r'table:formula="([^"]*)"', cells)
        if name == "control.csv":
            # LibreOffice runs a cell starting with "=" unless it is guarded.
            runs = [n for n in FORMULAS if n.startswith("=")]
            check(len(formulas) == len(runs), f"the unguarded names gave formulas {formulas}")
        else:
            check(formulas == [], f"{name}: formula cells {formulas[:3]}")
            # Each name is a text cell, shown with its apostrophe or without.
            for formula in (FORMULAS if name != "critical.csv" else FORMULAS[:1]):
                shown = (formula.replace("&", "&amp;").replace('"', "&quot;")
                         .replace("<", "&lt;").replace("'", "&apos;"))
                check(shown in cells, f"{name}: {formula!r} is not a cell's text")
    return 0


def main():
    mode, exe, tool = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as directory:
        env = dict(os.environ, HOME=directory, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(directory, "config"),
                   XDG_DATA_HOME=os.path.join(directory, "data"))
        status = 0
        if mode == "calendars":
            calendars(exe, tool, directory, env)
            empty_range(exe, directory, env)
        else:
            status = spreadsheet(exe, tool, directory, env)
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    return 1 if failures else status


if __name__ == "__main__":
    sys.exit(main())
