#!/usr/bin/env python3
"""The guide behind Help > Biorhythm help, read back as a reader gets it.

guide_check.py PDFTOTEXT PDFINFO PDFFONTS RENDERER LOCALE_FOLDER PDF MARKDOWN LANGUAGE LEGEND

The PDF the build made from MARKDOWN (the English source or its translation)
is read back with poppler's tools: its title is the first heading, every
heading stands in the text in the source's order, the last paragraph (the
window's disclaimer) is there whole, so no page was lost, each page carries
its number of the whole, the sample chart's legend is text in the language
(LEGEND, its first word), every font is embedded, and no ideograph reads as
a radical of the same glyph. RENDERER makes the same
PDF again for a given SOURCE_DATE_EPOCH: the same bytes twice, dated then.
"""
import os
import re
import subprocess
import sys
import tempfile
import unicodedata


def run(*command, env=None):
    return subprocess.run(command, check=True, capture_output=True, env=env).stdout.decode("utf-8")


def flat(text):
    """Words joined by single blanks, hyphenation at line ends undone, the
    ligatures a face sets ("ﬁ") as their letters, as a viewer's search has
    them."""
    text = unicodedata.normalize("NFKC", text)
    # The CJK face sets two em dashes as one two-em dash.
    text = text.replace("\u2e3a", "\u2014\u2014")
    text = re.sub(r"-\n(?=\w)", "-", text)
    # Chinese runs on without blanks: a line's end between two of its
    # characters is no space.
    cjk = "\u3000-\u9fff\uff00-\uffef"
    text = re.sub(f"(?<=[{cjk}])\\s+(?=[{cjk}])", "", text)
    return re.sub(r"\s+", " ", text).strip()


def plain(markdown_line):
    """A Markdown line's text as printed: no marks, no quote sign."""
    line = re.sub(r"^(#+|>)\s*", "", markdown_line.strip())
    return re.sub(r"[*`]", "", line)


def main():
    pdftotext, pdfinfo, pdffonts, renderer, locale, pdf, markdown, language, legend = sys.argv[1:]
    failures = []
    lines = open(markdown, encoding="utf-8").read().splitlines()
    headings = [plain(l) for l in lines if l.startswith("#")]
    last = plain([l for l in lines if l.strip()][-1])

    info = run(pdfinfo, pdf)
    fields = dict(re.findall(r"^([^:]+):\s*(.*)$", info, re.M))
    headings = [flat(h) for h in headings]
    if fields.get("Title") != headings[0]:
        failures.append(f"title {fields.get('Title')!r}, not the first heading {headings[0]!r}")
    if not fields.get("Creator", "").startswith("Oscivant "):
        failures.append(f"creator {fields.get('Creator')!r}")
    pages = int(fields.get("Pages", "0"))
    if not 2 <= pages <= 8:
        failures.append(f"{pages} pages: a guide of a few pages was expected")
    if "595 x 842" not in fields.get("Page size", ""):
        failures.append(f"page size {fields.get('Page size')!r}, not A4")

    raw = run(pdftotext, pdf, "-")
    # Copied or searched, an ideograph reads as itself, not as the radical
    # whose glyph it shares in the face.
    radicals = sorted({c for c in raw if 0x2E80 <= ord(c) <= 0x2FDF})
    if radicals:
        failures.append(f"radicals in place of ideographs: {''.join(radicals)}")
    text = flat(raw)
    at = 0
    for heading in headings:
        found = text.find(heading, at)
        if found < 0:
            failures.append(f"heading {heading!r} missing or out of order")
        else:
            at = found + len(heading)
    if flat(last) not in text:
        failures.append(f"the last paragraph is not whole: {last[:60]!r}...")
    if flat(legend) not in text:
        failures.append(f"the sample chart's legend {legend!r} is not text in the guide")
    for page in range(1, pages + 1):
        one = flat(run(pdftotext, "-f", str(page), "-l", str(page), pdf, "-"))
        if f"{page} / {pages}" not in one and f"{page}/{pages}" not in one:
            failures.append(f"page {page} does not say {page} / {pages}")

    fonts = run(pdffonts, pdf).splitlines()[2:]
    for row in fonts:
        if row.split()[-5] != "yes":  # the "emb" column
            failures.append(f"font not embedded: {row}")
    if not fonts:
        failures.append("no fonts: the text is not text")

    # The same source and day give the same bytes, dated SOURCE_DATE_EPOCH.
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, SOURCE_DATE_EPOCH="1767225600", TZ="UTC",
                   QT_QPA_PLATFORM="offscreen")
        made = []
        for n in (1, 2):
            out = os.path.join(scratch, f"{n}.pdf")
            subprocess.run([renderer, markdown, out, "" if language == "en" else language, locale],
                           check=True, capture_output=True, env=env)
            made.append(open(out, "rb").read())
        if made[0] != made[1]:
            failures.append("two renderings of one source differ")
        date = dict(re.findall(r"^([^:]+):\s*(.*)$", run(pdfinfo, out), re.M)).get("CreationDate")
        if date != "Thu Jan  1 00:00:00 2026 UTC":
            failures.append(f"creation date {date!r}, not SOURCE_DATE_EPOCH's")

    for failure in failures:
        print(f"{language}: {failure}")
    if not failures:
        print(f"{language}: {pages} pages, {len(headings)} headings, all read back")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
