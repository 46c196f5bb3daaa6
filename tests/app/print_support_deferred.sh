#!/usr/bin/env bash
# The window program ($1) does not load Qt's print support at start; only
# its print module ($2), loaded on the first print, needs it.
set -euo pipefail
program=$1 module=$2
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
if needed "$program" | grep -q '^libQt6PrintSupport'; then
  echo "FAIL: $program needs Qt's print support at start" >&2
  exit 1
fi
needed "$module" | grep -q '^libQt6PrintSupport' || {
  echo "FAIL: $module does not use Qt's print support" >&2
  exit 1
}
echo "print support only in $(basename "$module")"
