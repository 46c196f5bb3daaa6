"""French catalogues keep their no-break spaces: before : ; ! ? and inside
« », and between a number and %, a U+00A0 (or a narrow U+202F) and never an
ordinary space or a line break, or a line can start with the colon or the
percent sign or end with the opening guillemet.

french_spaces_check.py CATALOGUE...        check translations, exit 1 on a fault
french_spaces_check.py --planted FIXTURE   the check itself: entries whose
    msgid starts with "fault" must be reported and those with "fine" not
"""
import re
import sys

from po_reader import read_po

NO_BREAK = "\u00a0\u202f"
# Machine text the rule does not reach: inline code and indented code
# blocks of the guide's Markdown, web addresses, clock times.
CODE = re.compile(r"`[^`]*`|^ {4}.*$", re.MULTILINE)
ADDRESS = re.compile(r"\w+://\S+")
TIME = re.compile(r"\d:\d")


def faults(text):
    text = ADDRESS.sub("", CODE.sub("", text))
    found = []
    for match in re.finditer(r"[ \t\n](?=[:;!?»])", text):
        if text.startswith("![", match.end()):  # a Markdown image
            continue
        found.append(("ordinary space before", match.end()))
    for match in re.finditer(r"«(?=[ \t\n])", text):
        found.append(("ordinary space after", match.start()))
    for match in re.finditer(r"«(?=[^ \t\n" + NO_BREAK + "])", text):
        found.append(("no space after", match.start()))
    # A number and its percent sign (not a placeholder such as %2).
    for match in re.finditer(r"(?<=\d)[ \t\n](?=%(?!\d))", text):
        found.append(("ordinary space before the percent sign", match.start()))
    for match in re.finditer(r"(?<=[^ \t\n" + NO_BREAK + "])[:!?»]", text):
        if TIME.match(text, match.start() - 1):
            continue
        found.append(("no space before", match.start()))
    return [(what, text[max(0, at - 12):at + 12]) for what, at in found]


def check(path):
    reported = []
    for (context, msgid), forms in read_po(path).items():
        if not msgid:
            continue  # the header
        for form in forms:
            for what, where in faults(form):
                reported.append((msgid, f"{path}: {what} {where!r} in the translation of {msgid!r}"))
    return reported


def main(argv):
    if argv[1:2] == ["--planted"]:
        path = argv[2]
        entries = [msgid for (_, msgid) in read_po(path) if msgid]
        flagged = {msgid for msgid, _ in check(path)}
        status = 0
        for msgid in entries:
            if msgid.startswith("fault") and msgid not in flagged:
                print(f"FAIL: not reported: {msgid!r}")
                status = 1
            if msgid.startswith("fine") and msgid in flagged:
                print(f"FAIL: reported though right: {msgid!r}")
                status = 1
        if not any(m.startswith("fault") for m in entries):
            print("FAIL: the fixture plants no fault")
            status = 1
        return status
    reported = [line for path in argv[1:] for _, line in check(path)]
    for line in reported:
        print(line)
    return 1 if reported else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
