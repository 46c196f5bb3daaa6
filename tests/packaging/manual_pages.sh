#!/usr/bin/env bash
# The manual pages $@ pass `mandoc -Tlint` (style messages included) and no
# line of theirs, rendered for an 80-column terminal, runs past the edge:
# an example that does cannot be copied as it is shown.
set -euo pipefail
here=$(dirname "$0")
source "$here/check_tree.sh"

report=$(mandoc -Tlint "$@" 2>&1) || { echo "$report" >&2; fail "mandoc -Tlint"; }
[[ -z $report ]] || { echo "$report" >&2; fail "mandoc -Tlint reported"; }
for page in "$@"; do
  wide=$(mandoc -Tascii -Owidth=80 "$page" | col -b | awk 'length > 80 { print NR ": " $0 }')
  [[ -z $wide ]] || { echo "$wide" >&2; fail "$page: lines wider than 80 columns"; }
done
echo "mandoc -Tlint clean and within 80 columns: $*"
