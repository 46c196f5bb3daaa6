#!/usr/bin/env bash
# The machine documents (JSON, CSV, the batch's tables) are the same bytes
# under every language, while what a person reads follows it: a copy of the
# program and its module beside a German fixture catalogue, run under C and
# under German. $1 the program, $2 its module, $3 the build's locale folder
# (for its place relative to the program), $4 the fixture catalogue (.mo).
set -euo pipefail
program=$1 module=$2 locales=$3 catalogue=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
bin=$tree/bin
from=$(dirname "$(realpath "$program")")
mkdir -p "$bin"
cp "$program" "$bin/oscivant-chart"
place=$(realpath -m "$bin/$(realpath --relative-to="$from" "$(realpath "$module")")")
mkdir -p "$(dirname "$place")"
cp "$module" "$place"
folder=$(realpath -m "$bin/$(realpath -m --relative-to="$from" "$locales")")/de/LC_MESSAGES
mkdir -p "$folder"
cp "$catalogue" "$folder/oscivant.mo"

printf 'Ann,12/05/1990\nBob,13/05/1990\nCleo,01/01/2000\n' >"$scratch/list"
dates=(--you 12/05/1990 --them 13/05/1990 --today 2025-03-15)
# name, then the arguments of one run.
runs=(
  "chart-json|${dates[*]} --json"
  "chart-text|${dates[*]}"
  "critical-json|${dates[*]} --critical --json"
  "critical-csv|${dates[*]} --critical --csv --them-name Bea"
  "critical-ics|${dates[*]} --critical --ics -"
  "critical-text|${dates[*]} --critical"
  "batch|--batch $scratch/list --today 2025-03-15"
  "matrix|--batch $scratch/list --matrix --today 2025-03-15"
  "help|--help"
  "usage|--frobnicate"
  "full|${dates[*]} --critical --ics /dev/full"
)
for language in C de; do
  for run in "${runs[@]}"; do
    name=${run%%|*}
    read -ra args <<<"${run#*|}"
    if [[ $language == C ]]; then
      env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C "$bin/oscivant-chart" "${args[@]}" \
        >"$scratch/$name.$language.out" 2>"$scratch/$name.$language.err" || true
    else
      env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8 "$bin/oscivant-chart" \
        "${args[@]}" >"$scratch/$name.$language.out" 2>"$scratch/$name.$language.err" || true
    fi
  done
done

for name in chart-json critical-json critical-csv batch matrix; do
  [[ -s "$scratch/$name.C.out" ]] || fail "$name: nothing printed"
  cmp -s "$scratch/$name.C.out" "$scratch/$name.de.out" || fail "$name differs under German"
done
# The German words were there to be used: what a person reads changed.
expect() {
  local file=$1 text=$2
  grep -qF -- "$text" "$scratch/$file" || fail "$file lacks '$text': $(head -c 600 "$scratch/$file")"
}
expect chart-text.de.out "Körperlich: "
expect chart-text.C.out "Physical: "
expect critical-text.de.out "Kritische Tage vom 2025-03-01 bis "
expect critical-text.de.out "  Du  "
expect critical-text.C.out "Critical days from 2025-03-01 to "
expect critical-ics.de.out "SUMMARY:Du: kritisch "
expect critical-ics.C.out "SUMMARY:You: critical "
expect help.de.out "Für alle:"
# The quotes are the catalogue's.
expect usage.de.err "oscivant-chart: unbekannte Option „--frobnicate“"
expect usage.C.err "oscivant-chart: unknown option '--frobnicate'"
# The system's reason follows the language (from the C library's own
# catalogue, libc-l10n) and stays UTF-8 with LC_CTYPE left at C.
expect full.de.err "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"
expect full.C.err "No space left on device"
# The CSV of the critical days keeps the English word for You.
expect critical-csv.de.out ",You,"

# The drawing module reads the program's language: the report page too.
if command -v pdftotext >/dev/null; then
  for language in C de; do
    if [[ $language == C ]]; then
      set -- env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C
    else
      set -- env -u LC_ALL -u LC_MESSAGES LANGUAGE=de LANG=de_DE.UTF-8
    fi
    "$@" "$bin/oscivant-chart" "${dates[@]}" --pdf "$scratch/$language.pdf" >/dev/null ||
      fail "--pdf under $language failed"
    pdftotext "$scratch/$language.pdf" "$scratch/$language.txt"
  done
  expect de.txt "Kritische Tage"
  expect de.txt "Körperlich: "
  expect de.txt "März 2025"
  expect C.txt "Critical days"
fi
echo "ok"
