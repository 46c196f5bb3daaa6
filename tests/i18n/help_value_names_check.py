#!/usr/bin/env python3
"""oscivant-chart --help names each value (DATE, FILE, NAME, MODE, N) in its
option column from the entries of the context "oscivant-chart help, value
name"; the usage lines and the help's sentences name them in their own
entries. Each catalogue must write them alike: every help text whose English
names a value holds that value's translated name, and no longer the English
one where the two differ ("Eine vorhandene FILE").

  help_value_names_check.py <po folder> <language>...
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


def check(po_folder, language):
    entries = read_po(os.path.join(po_folder, language + ".po"))
    names = {msgid: forms[0] for (context, msgid), forms in entries.items()
             if context == VALUE_CONTEXT}
    if not names:
        return [f"{language}: no entries of the context '{VALUE_CONTEXT}'"]
    problems = []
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
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    problems = [p for language in sys.argv[2:] for p in check(sys.argv[1], language)]
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
