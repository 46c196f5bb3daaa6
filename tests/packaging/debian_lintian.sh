#!/usr/bin/env bash
# Runs lintian as a sponsor would, pedantic and experimental tags included, on the
# source and binary packages in folder $1 (the .changes file names them
# all, the debug-symbol package too), with the overrides of the source tree
# $2. Any tag it still shows, information included, fails: each one is
# either fixed or overridden, and every override says why on the comment
# line above it.
set -euo pipefail
out=$1 source=$2
here=$(dirname "$0")
source "$here/check_tree.sh"

changes=$(compgen -G "$out/*.changes") || fail "no .changes file in $out"
report=$(lintian --pedantic --display-info --display-experimental --fail-on error,warning,pedantic "$changes" 2>&1) ||
  { echo "$report" >&2; fail "lintian found errors, warnings or pedantic tags"; }
if grep -qE '^[EWIPX]: ' <<<"$report"; then
  echo "$report" >&2
  fail "lintian shows tags that are neither fixed nor overridden"
fi

# An override without a reason is a tag hidden, not a tag answered.
overrides=0
while IFS= read -r -d '' file; do
  previous=
  while IFS= read -r line; do
    if [[ -n "$line" && "$line" != \#* ]]; then
      overrides=$((overrides + 1))
      [[ "$previous" == \#* ]] || fail "$file: override '$line' has no comment above it"
    fi
    previous=$line
  done <"$file"
done < <(find "$source/debian" -name '*lintian-overrides' -print0)
echo "lintian --pedantic --display-experimental: no tags on $(basename "$changes") and its packages ($overrides overrides, each with its reason)"
echo "$report"
