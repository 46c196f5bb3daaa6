#!/usr/bin/env bash
# A program built without Qt: $1 is readelf, $2 lists the include paths and
# definitions of its compilation, one a line; $3 is the program.
set -euo pipefail
readelf=$1
info=$2
program=$3
if grep -Ei 'qt6|^QT_' "$info" >&2; then
  echo "FAIL: Qt reaches the compilation of $(basename "$program") (above)" >&2
  exit 1
fi
needed=$("$readelf" -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
if grep -i '^libQt' <<<"$needed" >&2; then
  echo "FAIL: $(basename "$program") loads Qt (above)" >&2
  exit 1
fi
echo "$(basename "$program") is built and linked without Qt"
