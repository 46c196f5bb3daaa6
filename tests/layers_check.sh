#!/usr/bin/env bash
# Each folder of the program includes only the folders below it (the map in
# ARCHITECTURE.md), and the rules include no Qt: source folder $1.
set -euo pipefail
cd "$1"
# folder: the folders its files may include ("oscivant" is the generated
# version and application id headers).
declare -A may=(
  [calc]="calc"
  [chart]="calc chart"
  [i18n]="calc i18n oscivant"
  [output]="calc chart i18n output oscivant"
  [app]="calc chart i18n output app oscivant"
  [cli]="calc chart i18n output cli oscivant"
  [guide]="calc chart i18n output guide oscivant"
)
status=0
checked=()
for folder in "${!may[@]}"; do
  [[ -d $folder ]] || continue
  checked+=("$folder")
  while IFS=: read -r file line text; do
    target=$(sed -n 's/^#include "\([^/"]*\)\/.*/\1/p' <<<"$text")
    [[ -z $target || " ${may[$folder]} " == *" $target "* ]] && continue
    echo "FAIL: $file:$line: $folder/ may not include $target/: $text" >&2
    status=1
  done < <(grep -Hn '^#include "' $(find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) | sort) || true)
done
if grep -Hn '^#include <Q' $(find calc -type f \( -name '*.cpp' -o -name '*.h' \)) >&2; then
  echo "FAIL: calc/ includes Qt (above)" >&2
  status=1
fi
[[ $status -eq 0 ]] && echo "every folder includes only what it may: ${checked[*]}"
exit $status
