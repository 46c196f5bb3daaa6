#!/usr/bin/python3
"""oscivant-chart's calendar file and report page in one language, read
back by the programs that read them: every calendar entry's summary and
description is a sentence of the language's catalogue (Debian's iCalendar
library parses the file; each folded line stays whole UTF-8), and the PDF
page's text (pdftotext) holds the catalogue's words, not English ones; the
dates a person reads (the page's chart day, the entries' birth dates) are
written out in the language's form, a first of the month among them; the
JSON and CSV are the same bytes as in English.

Usage: documents_check.py OSCIVANT_CHART PO_FILE LANGUAGE
"""
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

import icalendar

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_reader import read_po  # noqa: E402

exe, po_file, language = sys.argv[1:4]
catalogue = read_po(po_file)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def words(context, msgid):
    forms = catalogue.get((context, msgid))
    check(bool(forms) and all(forms), f"{po_file}: no translation of {context!r} {msgid!r}")
    return forms or [msgid]


def sentence(template):
    """A regular expression for the template, each %N standing for a text."""
    parts = re.split(r"%[1-9]", template)
    return re.compile("^" + "(.+?)".join(re.escape(p) for p in parts) + "$", re.S)


env = dict(os.environ, LANGUAGE=language, LANG=f"{language}.UTF-8", QT_QPA_PLATFORM="offscreen")
env.pop("LC_ALL", None)
env.pop("LC_MESSAGES", None)
dates = ["--you", "14/03/1985", "--them", "01/11/1990", "--today", "2025-06-15"]
# The three days above written out: the chart's day, then the birth dates.
NBSP = "\u00a0"
WRITTEN = {
    "de": ("15. Juni 2025", "14. März 1985", "1. November 1990"),
    "es": ("15 de junio de 2025", "14 de marzo de 1985", "1 de noviembre de 1990"),
    "fr": ("15 juin 2025", "14 mars 1985", "1er novembre 1990"),
    "it": ("15 giugno 2025", "14 marzo 1985", "1º novembre 1990"),
    "nl": ("15 juni 2025", "14 maart 1985", "1 november 1990"),
    "pl": ("15 czerwca 2025", "14 marca 1985", "1 listopada 1990"),
    "pt_BR": ("15 de junho de 2025", "14 de março de 1985", "1º de novembro de 1990"),
    "ru": ("15 июня 2025" + NBSP + "г.", "14 марта 1985" + NBSP + "г.",
           "1 ноября 1990" + NBSP + "г."),
    "zh_CN": ("2025年6月15日", "1985年3月14日", "1990年11月1日"),
}
chart_day, your_birth, their_birth = WRITTEN[language]

with tempfile.TemporaryDirectory() as scratch:
    ics = os.path.join(scratch, "days.ics")
    pdf = os.path.join(scratch, "report.pdf")
    for args in (["--critical", "--ics", ics], ["--pdf", pdf]):
        run = subprocess.run([exe, *dates, *args], env=env, capture_output=True)
        check(run.returncode == 0, f"{args}: exit {run.returncode}: {run.stderr!r}")

    # What programs read is the same bytes in every language.
    english = dict(os.environ, LANG="C", QT_QPA_PLATFORM="offscreen")
    english.pop("LANGUAGE", None)
    for args in (["--json"], ["--critical", "--json"], ["--critical", "--csv"]):
        runs = [subprocess.run([exe, *dates, *args], env=e,
                               capture_output=True).stdout for e in (env, english)]
        check(runs[0] == runs[1] and runs[0], f"{args} differs from English")

    data = open(ics, "rb").read()
    for line in data.split(b"\r\n"):
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"a folded line is cut inside a character: {line!r}")
    summaries = [sentence(t) for t in words("calendar entry", "%1: critical %2")
                 + words("calendar entry", "%1: critical %2 (%3)")
                 + words("calendar entry", "Shared: critical %1 (%2 and %3)")]
    descriptions = [sentence(t) for key in catalogue if key[0] == "calendar entry"
                    and key[1].startswith("Biorhythm critical day") for t in catalogue[key]]
    shared_summaries = [sentence(t) for t in words("calendar entry",
                                                   "Shared: critical %1 (%2 and %3)")]
    persons = words("person", "You") + words("person", "Them")
    events = icalendar.Calendar.from_ical(data).walk("VEVENT")
    check(len(events) > 0, "the calendar has no entries")
    for event in events:
        summary, description = str(event["SUMMARY"]), str(event.get("DESCRIPTION", ""))
        check(any(p.match(summary) for p in summaries),
              f"summary {summary!r} is no sentence of the catalogue")
        check(any(p.match(description) for p in descriptions),
              f"description {description!r} is no sentence of the catalogue")
        check(any(person in summary for person in persons),
              f"summary {summary!r} names no person in the language")
        # Whose birth dates, written out: both on a shared day.
        shared = any(p.match(summary) for p in shared_summaries)
        check(sum(b in description for b in (your_birth, their_birth)) == (2 if shared else 1),
              f"description {description!r} lacks the written birth date")
        check(not re.search(r"\d{4}-\d\d-\d\d", description),
              f"description {description!r} has an ISO date")

    text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True,
                          text=True, check=True).stdout
    # Qt's PDF writer maps a CJK glyph that a face shares between an
    # ideograph and its Kangxi radical back to the radical (U+2F49 for
    # U+6708); NFKC folds those together again.
    text = unicodedata.normalize("NFKC", " ".join(text.split()))
    for context, msgid in [("report page table", "Date"), ("report page table", "Kind"),
                           ("report page", "Critical days"), ("cycle name", "Physical"),
                           ("cycle name", "Emotional")]:
        translated = words(context, msgid)[0]
        if " ".join(translated.split()) not in text:
            # A CJK line may come back from pdftotext without its blanks.
            check(translated.replace(" ", "") in text.replace(" ", ""),
                  f"the report page lacks {translated!r} ({msgid})")
    check("Biorhythm chart from" not in text, "the report page's title is English")
    # The dates line: the birth dates as typed, the chart's day written out.
    written = unicodedata.normalize("NFKC", " ".join(chart_day.split()))
    check(written in text or written.replace(" ", "") in text.replace(" ", ""),
          f"the report page lacks the chart's day {chart_day!r}")
    check("2025-06-15" not in text, "the report page has the chart's day as YYYY-MM-DD")
    for typed in ("14/03/1985", "01/11/1990"):
        check(typed in text, f"the report page lacks the birth date {typed} as typed")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
