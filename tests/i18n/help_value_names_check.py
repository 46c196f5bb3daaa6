#!/usr/bin/env python3
"""oscivant-chart --help names each value (DATE, FILE, NAME, MODE, N) in its
option column from the entries of the context "oscivant-chart help, value
name"; the usage lines and the help's sentences name them in their own
entries. Each catalogue must write them alike: every help text whose English
names a value holds that value's translated name, and no longer the English
one where the two differ ("Eine vorhandene FILE"). With --manual, the
manual pages' catalogue of each language (<folder>/<language>.po) names an
option's value, I<DATE> in the English page, as --help does.

  help_value_names_check.py [--manual <folder>] <po folder> <language>...
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_reader import read_po  # noqa: E402

VALUE_CONTEXT = "oscivant-chart help, value name"
HELP_CONTEXT = "oscivant-chart help"


def word(name):
    # Value names stand between non-letters of the Latin and Cyrillic
    # scripts; a Han name has no such edge and is found as it is.
    return re.compile(r"(?<![A-Za-z\u00c0-\u024f\u0400-\u04ff])%s(?![A-Za-z\u00c0-\u024f\u0400-\u04ff])"
                      % re.escape(name))


def check(po_folder, language, manual_folder=None):
    entries = read_po(os.path.join(po_folder, language + ".po"))
    names = {msgid: forms[0] for (context, msgid), forms in entries.items()
             if context == VALUE_CONTEXT}
    if not names:
        return [f"{language}: no entries of the context '{VALUE_CONTEXT}'"]
    problems = []
    manual = os.path.join(manual_folder, language + ".po") if manual_folder else None
    if manual and os.path.exists(manual):
        for (_, msgid), forms in read_po(manual).items():
            for english, translated in names.items():
                if translated == english or f"I<{english}>" not in msgid:
                    continue
                if f"I<{english}>" in forms[0] or f"I<{translated}>" not in forms[0]:
                    problems.append(f"{language}: the manual page names I<{english}>, not "
                                    f"I<{translated}> as --help does, in: {forms[0][:120]!r}")
    for (context, msgid), forms in entries.items():
        if context != HELP_CONTEXT:
            continue
        for english, translated in names.items():
            if not word(english).search(msgid):
                continue
            if not translated or not word(translated).search(forms[0]):
                problems.append(f"{language}: lacks {translated!r} (for {english}) in: {forms[0]!r}")
            elif translated != english and word(english).search(forms[0]):
                problems.append(f"{language}: still says {english} for {translated!r} in: {forms[0]!r}")
    return problems


if __name__ == "__main__":
    args = sys.argv[1:]
    manual_folder = None
    if args[:1] == ["--manual"]:
        manual_folder, args = args[1], args[2:]
    if len(args) < 2:
        sys.exit(__doc__)
    problems = [p for language in args[1:] for p in check(args[0], language, manual_folder)]
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
