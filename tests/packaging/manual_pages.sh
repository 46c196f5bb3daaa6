#!/usr/bin/env bash
# The manual pages $@ pass `mandoc -Tlint` (style messages included) and no
# line of theirs, rendered by groff for an 80-column terminal, runs past the edge:
# an example that does cannot be copied as it is shown.
set -euo pipefail
here=$(dirname "$0")
source "$here/check_tree.sh"

report=$(mandoc -Tlint "$@" 2>&1) || { echo "$report" >&2; fail "mandoc -Tlint"; }
[[ -z $report ]] || { echo "$report" >&2; fail "mandoc -Tlint reported"; }
# Rendered as man(1) renders it on Debian (groff, through preconv) and
# measured as a terminal shows it: a wide (CJK) character takes two columns
# (in a UTF-8 locale whatever the caller's: groff breaks CJK lines and col
# keeps characters whole only there).
for page in "$@"; do
  wide=$(export LC_ALL=C.UTF-8
    preconv "$page" | groff -man -Tutf8 -rLL=80n -P-c 2>/dev/null | col -bx | python3 -c '
import sys, unicodedata
for n, line in enumerate(sys.stdin, 1):
    line = line.rstrip("\n")
    if sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line) > 80:
        print(f"{n}: {line}")')
  [[ -z $wide ]] || { echo "$wide" >&2; fail "$page: lines wider than 80 columns"; }
done
echo "mandoc -Tlint clean and within 80 columns: $*"
