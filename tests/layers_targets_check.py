#!/usr/bin/env python3
"""Where a folder holds several targets, a file includes only headers of its
own target and of the targets it links (directly or through others): a
Qt-free library cannot reach a header of the Qt one beside it, nor
oscivant_output_text one of oscivant_output. $1 is the source folder, $2 the
targets' file the build writes (one line each: name, source folder, sources,
linked libraries, separated by '|', lists by ';')."""
import os
import re
import sys

source, listing = sys.argv[1], sys.argv[2]
targets = {}
for line in open(listing, encoding="utf-8"):
    name, folder, sources, links = line.rstrip("\n").split("|")
    files = set()
    for s in filter(None, sources.split(";")):
        path = os.path.relpath(os.path.join(folder, s), source)
        if not path.startswith(".."):
            files.add(path)
    targets[name] = (files, [l for l in links.split(";") if l])

# A header belongs to the target that lists it or compiles its .cpp.
owner = {}
for name, (files, _) in targets.items():
    for f in files:
        owner[f] = name
        stem, ext = os.path.splitext(f)
        if ext == ".cpp":
            owner.setdefault(stem + ".h", name)


def closure(name, seen=None):
    seen = set() if seen is None else seen
    for link in targets.get(name, ((), []))[1]:
        link = re.sub(r"^\$<LINK_ONLY:(.*)>$", r"\1", link)
        if link in targets and link not in seen:
            seen.add(link)
            closure(link, seen)
    return seen


include = re.compile(r'^#include "([a-z0-9_]+/[^"]+)"')
problems = []
checked = 0
for path, name in sorted(owner.items()):
    full = os.path.join(source, path)
    if not os.path.exists(full):
        continue
    checked += 1
    allowed = closure(name) | {name}
    for number, text in enumerate(open(full, encoding="utf-8"), 1):
        m = include.match(text)
        if m and m.group(1) in owner and owner[m.group(1)] not in allowed:
            problems.append(f"{path}:{number}: {name} does not link {owner[m.group(1)]}, "
                            f"which {m.group(1)} belongs to")
for p in problems:
    print("FAIL:", p, file=sys.stderr)
if not checked:
    print("FAIL: no files of the targets found", file=sys.stderr)
    sys.exit(1)
if problems:
    sys.exit(1)
print(f"{checked} files of {len(targets)} targets include only what their targets link")
