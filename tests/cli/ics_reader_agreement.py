#!/usr/bin/python3
"""The documents fuzzer's strict iCalendar reader against Debian's iCalendar
library on the calendars of the fuzzer's seed corpus: both read every
calendar, and read the same events (day, end or length, UID, summary and
description, unescaped).

Usage: ics_reader_agreement.py OSCIVANT_ICS_READER CORPUS_FOLDER
"""
import datetime
import glob
import os
import subprocess
import sys
import tempfile

import icalendar


def escaped(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def main():
    reader, corpus = sys.argv[1:3]
    seeds = sorted(glob.glob(os.path.join(corpus, "*")))
    failures = []
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([reader, out, *seeds], check=True)
        for seed in seeds:
            base = os.path.join(out, os.path.basename(seed))
            if os.path.exists(base + ".refused"):
                failures.append(f"{seed}: our reader refused: {open(base + '.refused').read()}")
                continue
            ours = open(base + ".events", encoding="utf-8").read().splitlines()
            theirs = []
            for event in icalendar.Calendar.from_ical(open(base + ".ics", "rb").read()).walk("VEVENT"):
                start = event.decoded("DTSTART")
                if "DTEND" in event:
                    end = event.decoded("DTEND").isoformat()
                else:
                    duration = event.decoded("DURATION")
                    end = "P1D" if duration == datetime.timedelta(days=1) else str(duration)
                theirs.append("|".join([start.isoformat(), end, str(event["UID"]),
                                        escaped(str(event["SUMMARY"])),
                                        escaped(str(event["DESCRIPTION"]))]))
            # Python writes year 1 as "1"; ours as "0001".
            theirs = [line if line[4] == "-" else line.zfill(len(line) + 4 - line.index("-"))
                      for line in theirs]
            if ours != theirs:
                diff = [(a, b) for a, b in zip(ours, theirs) if a != b][:2]
                failures.append(f"{seed}: {len(ours)} events against {len(theirs)}: {diff}")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(seeds)} calendars, {len(failures)} failures")
    return 1 if failures or not seeds else 0


if __name__ == "__main__":
    sys.exit(main())
