#!/usr/bin/python3
"""oscivant-chart's calendar file and report page in one language, read
back by the programs that read them: every calendar entry's summary and
description is a sentence of the language's catalogue (Debian's iCalendar
library parses the file; each folded line stays whole UTF-8), and the PDF
page's text (pdftotext) holds the catalogue's words, not English ones; the
dates a person reads (the page's chart day, the entries' birth dates) are
written out in the language's form, a first of the month among them; the
percentages of the text report and the page are in the catalogue's form, a
no-break space before the sign where the language puts a space; without
typed names the entries name "you" and "your partner" in the language's
own sentences, with names they carry the names as typed; the JSON and CSV
(the batch list's too) are the same bytes as in English.

Usage: documents_check.py OSCIVANT_CHART PO_FILE LANGUAGE
"""
import os
import re
import subprocess
import sys
import tempfile
import unicodedata

import json

import icalendar

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_reader import read_po  # noqa: E402
from pdf_text import text_runs  # noqa: E402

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
# Where the language writes a space before the percent sign, a no-break one.
SPACED_PERCENT = {"de", "fr", "ru"}
# A few languages' persons inside the calendar entries, without names.
PERSON_PHRASES = {
    "fr": ["pour vous et votre partenaire", "pour vous (", "pour votre partenaire ("],
    "es": ["para ti y tu pareja", "para ti (", "para tu pareja ("],
    "it": ["per te e il partner", "per te (", "per il partner ("],
    "pt_BR": ["você e seu parceiro", "para você (", "para seu parceiro ("],
    "de": ["du und dein Partner", "für dich (", "für deinen Partner ("],
}
NAMES = ["--you-name", "Anna Ö", "--them-name", "Bo \"B\""]

with tempfile.TemporaryDirectory() as scratch:
    ics = os.path.join(scratch, "days.ics")
    pdf = os.path.join(scratch, "report.pdf")
    for args in (["--critical", "--ics", ics], ["--pdf", pdf]):
        run = subprocess.run([exe, *dates, *args], env=env, capture_output=True)
        check(run.returncode == 0, f"{args}: exit {run.returncode}: {run.stderr!r}")

    # What programs read is the same bytes in every language.
    english = dict(os.environ, LANG="C", QT_QPA_PLATFORM="offscreen")
    english.pop("LANGUAGE", None)
    batch = os.path.join(scratch, "pairs.txt")
    with open(batch, "w", encoding="utf-8") as f:
        f.write("Anna,14/03/1985\nBo,02/11/1990\nCé,29/02/2000\n")
    for args in (dates + ["--json"], dates + ["--critical", "--json"],
                 dates + ["--critical", "--csv"], dates + NAMES + ["--critical", "--csv"],
                 dates + NAMES + ["--critical", "--json"], ["--batch", batch],
                 ["--batch", batch, "--matrix", "--today", "2025-06-15"]):
        runs = [subprocess.run([exe, *args], env=e,
                               capture_output=True).stdout for e in (env, english)]
        check(runs[0] == runs[1] and runs[0], f"{args} differs from English")

    # The figures, as the language writes a percentage.
    percent = words("percentage", "%1%")[0]
    check(" " not in percent, f"the percentage {percent!r} may break at its blank")
    if language in SPACED_PERCENT:
        check(percent == "%1\u00a0%", f"the percentage {percent!r} lacks the no-break space")
    figures = json.loads(subprocess.run([exe, *dates, "--json"], env=env, capture_output=True,
                                        check=True).stdout)["compatibility"]
    shown = [percent.replace("%1", str(figures[k]))
             for k in ("physical", "intellectual", "emotional", "average")]
    report = subprocess.run([exe, *dates], env=env, capture_output=True, text=True,
                            check=True).stdout.splitlines()[1:]
    check(len(report) == 4 and all(line.endswith(s) for line, s in zip(report, shown)),
          f"the text report {report!r} lacks {shown!r}")
    # One label and figure may come as several runs where font fallback
    # draws the digits in another face than the label; they stay in order.
    page = "".join(run.replace("\t", " ") for run in text_runs(open(pdf, "rb").read()))
    for s in shown:
        check(": " + s in page or "：" + s in page, f"the report page lacks the figure {s!r}")

    # The persons inside the entries: whole sentences for "you" and "your
    # partner", the names as typed where they are given.
    def entries(extra):
        path = os.path.join(scratch, "named.ics")
        subprocess.run([exe, *dates, *extra, "--critical", "--ics", path], env=env,
                       capture_output=True, check=True)
        return icalendar.Calendar.from_ical(open(path, "rb").read()).walk("VEVENT")

    def templates(*msgids):
        return [sentence(t) for m in msgids for t in catalogue.get(("calendar entry", m), [])]

    def one_day(person):
        born = "%2" if person == "%1" else "%1"
        return (f"Biorhythm critical day for {person} (born {born}): this cycle crosses zero "
                "during the day.")

    def shared(a, b):
        return (f"Biorhythm critical day shared by {a} and {b}: this cycle crosses zero "
                "during the day for both.")

    cases = [
        ([], templates(one_day("You"), one_day("Them"), shared("You (born %1)", "Them (born %2)"),
                       "Shared: critical %1 (You and Them)"), []),
        (NAMES[:2], templates(one_day("%1"), one_day("Them"),
                              shared("%1 (born %2)", "Them (born %3)"),
                              "Shared: critical %1 (%2 and Them)"), ["Anna Ö"]),
        (NAMES[2:], templates(one_day("You"), one_day("%1"), shared("You (born %1)", "%2 (born %3)"),
                              "Shared: critical %1 (You and %2)"), ['Bo "B"']),
        (NAMES, templates(one_day("%1"), shared("%1 (born %2)", "%3 (born %4)"),
                          "Shared: critical %1 (%2 and %3)"), ["Anna Ö", 'Bo "B"']),
    ]
    for extra, allowed, names in cases:
        texts = []
        for event in entries(extra):
            summary, description = str(event["SUMMARY"]), str(event["DESCRIPTION"])
            texts += [summary, description]
            check(any(p.match(description) for p in allowed),
                  f"{extra}: description {description!r} is not the sentence for these persons")
            if summary.startswith(tuple(t.split("%")[0] for t in
                                        words("calendar entry", "Shared: critical %1 (%2 and %3)"))):
                check(any(p.match(summary) for p in allowed),
                      f"{extra}: summary {summary!r} is not the sentence for these persons")
        for name in names:
            check(any(name in t for t in texts), f"{extra}: no entry names {name!r} as typed")
        if not extra:
            for phrase in PERSON_PHRASES.get(language, []):
                check(any(phrase in t for t in texts), f"no entry says {phrase!r}")

    data = open(ics, "rb").read()
    for line in data.split(b"\r\n"):
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            failures.append(f"a folded line is cut inside a character: {line!r}")
    summaries = [sentence(t) for t in words("calendar entry", "%1: critical %2")
                 + words("calendar entry", "%1: critical %2 (%3)")
                 + words("calendar entry", "Shared: critical %1 (You and Them)")]
    one_day_summaries = summaries[:2 * len(words("calendar entry", "%1: critical %2"))]
    descriptions = [sentence(t) for key in catalogue if key[0] == "calendar entry"
                    and key[1].startswith("Biorhythm critical day") for t in catalogue[key]]
    persons = words("person", "You") + words("person", "Them")
    events = icalendar.Calendar.from_ical(data).walk("VEVENT")
    check(len(events) > 0, "the calendar has no entries")
    for event in events:
        summary, description = str(event["SUMMARY"]), str(event.get("DESCRIPTION", ""))
        check(any(p.match(summary) for p in summaries),
              f"summary {summary!r} is no sentence of the catalogue")
        check(any(p.match(description) for p in descriptions),
              f"description {description!r} is no sentence of the catalogue")
        shared = any(p.match(summary) for p in summaries[len(one_day_summaries):])
        if not shared:
            check(any(person in summary for person in persons),
                  f"summary {summary!r} names no person in the language")
        # Whose birth dates, written out: both on a shared day.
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
