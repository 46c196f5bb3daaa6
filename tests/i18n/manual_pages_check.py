"""The translated manual pages as a reader gets them: installed by
`cmake --install` into a scratch prefix, both pages of every language with a
catalogue under share/man/<language>/man1, each rendered by mandoc with its
section headings the catalogue's translations of the English page's, in the
English page's order, and the page's name line translated.
    manual_pages_check.py <cmake> <build folder> <source folder> <language>...
"""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from po_reader import read_po  # noqa: E402

cmake, build, source, *languages = sys.argv[1:]
PAGES = ["app/oscivant.1", "cli/oscivant-chart.1"]
failures = []


def rendered(page):
    text = subprocess.run(["mandoc", "-Tutf8", "-Owidth=80", page], check=True,
                          capture_output=True, text=True).stdout
    return re.sub(".\b", "", text).splitlines()


def headings(lines):
    # Section headings start in the first column; the first and last lines
    # are the page's header and footer.
    return [line.strip() for line in lines[1:-1] if line and not line[0].isspace()]


def name_line(lines):
    start = lines.index(headings(lines)[0])
    return " ".join(line.strip() for line in lines[start + 1:] if line.strip())[:200]


if not languages:
    sys.exit("no language has translated manual pages")
with tempfile.TemporaryDirectory() as prefix:
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, capture_output=True)
    for language in languages:
        catalogue = {msgid: forms[0] for (_, msgid), forms in
                     read_po(os.path.join(source, "po", "man", f"{language}.po")).items() if msgid}
        for page in PAGES:
            english = rendered(os.path.join(source, page))
            installed = os.path.join(prefix, "share", "man", language, "man1", os.path.basename(page))
            if not os.path.isfile(installed):
                failures.append(f"{language}: {installed} is not installed")
                continue
            translated = rendered(installed)
            want = [catalogue.get(h, f"<no translation of {h!r}>") for h in headings(english)]
            got = headings(translated)
            if got != want:
                failures.append(f"{language} {page}: headings {got}, wanted {want}")
            if got and got[0] == "NAME":
                failures.append(f"{language} {page}: the first heading is the English NAME")
            if name_line(translated) == name_line(english):
                failures.append(f"{language} {page}: the name line is the English one")
            print(f"{language} {page}: {len(got)} headings, first {got[:1]}, name line "
                  f"{name_line(translated)[:60]!r}")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
