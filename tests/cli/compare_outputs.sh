#!/usr/bin/env bash
# Runs a table of option sets against two oscivant-chart binaries and
# compares everything each run hands out, byte for byte: standard output,
# standard error, the exit status and every file it writes. A PDF is
# compared apart from its creation time, and the version each binary
# reports (in --version, the JSON documents and the calendar's PRODID) is
# masked, so that a version step alone is no difference.
#   tests/cli/compare_outputs.sh OLD_BIN NEW_BIN [-v]
# Prints one line per case ("same" or "DIFFERS"); with -v, a diff of each
# differing text. Exits 1 when any case differs.
set -uo pipefail
if [[ $# -lt 2 ]]; then
  echo "usage: $0 OLD_BIN NEW_BIN [-v]" >&2
  exit 2
fi
old=$(realpath "$1")
new=$(realpath "$2")
verbose=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Qt's hash order decides the order of the fonts in a PDF; a fixed seed
# makes two runs agree.
export QT_HASH_SEED=0
export LC_ALL=C.UTF-8

today=(--today 2025-03-15)
dates=(--you 12/05/1990 --them 13/05/1990 "${today[@]}")
ESC=$'\e'
NL=$'\n'

# name|stdin file (or empty)|arguments, one argument per field after the
# second, separated by a tab. Files named out.* are written in the run's
# own folder, which holds list.csv and bad.csv.
cases=()
add() {
  local name=$1 input=$2
  shift 2
  local IFS=$'\t'
  cases+=("$name|$input|$*")
}

# The chart.
add chart-text "" "${dates[@]}"
for mode in your their physical intellectual emotional; do
  add "chart-$mode" "" "${dates[@]}" --chart "$mode"
done
add chart-json "" "${dates[@]}" --json
add chart-json-physical "" "${dates[@]}" --json --chart physical
add chart-png "" "${dates[@]}" --png out.png
add chart-svg "" "${dates[@]}" --svg out.svg
add chart-pdf "" "${dates[@]}" --pdf out.pdf
add chart-pdf-emotional "" "${dates[@]}" --pdf out.pdf --chart emotional
add chart-all "" "${dates[@]}" --png out.png --svg out.svg --pdf out.pdf --json
add chart-png-stdout "" "${dates[@]}" --png -
add chart-svg-stdout "" "${dates[@]}" --svg - --chart their
add chart-equals "" --you=01/01/1950 --them=31/12/2024 --today=2025-01-10
add chart-prefixed-day "" --you " +0x0C/05/1990" --them 13/05/1990 "${today[@]}"
add chart-old-today "" --you 29/02/1904 --them 01/03/1904 --today 1905-06-30 --json
add chart-looks "" "${dates[@]}" --palette colour-blind --patterns --png out.png --svg out.svg --pdf out.pdf --json
add chart-looks-one "" "${dates[@]}" --patterns --chart intellectual --png out.png
add chart-looks-bad "" "${dates[@]}" --palette=grey --png out.png

# The critical days.
add critical-text "" --critical --you 12/05/1990 "${today[@]}"
add critical-two "" --critical --you 12/05/1990 --them 13/05/1990 "${today[@]}"
add critical-csv "" --critical --you 12/05/1990 --them 13/05/1990 --csv "${today[@]}"
add critical-json "" --critical --you 12/05/1990 --json "${today[@]}"
add critical-json-two "" --critical --you 12/05/1990 --them 13/05/1990 --json "${today[@]}"
add critical-ics "" --critical --you 12/05/1990 --them 13/05/1990 --ics out.ics "${today[@]}"
add critical-ics-stdout "" --critical --you 12/05/1990 --ics - "${today[@]}"
add critical-range "" --critical --you 12/05/1990 --from 2030-01-01 --days 400 --csv "${today[@]}"
add critical-range-json "" --critical --you 12/05/1990 --them 01/01/1970 --from 9999-01-01 --days 365 --json "${today[@]}"
add critical-all "" --critical --you 12/05/1990 --them 13/05/1990 --ics out.ics --json "${today[@]}"

# Lists of people.
add batch "" --batch list.csv "${today[@]}"
add batch-matrix "" --batch list.csv --matrix "${today[@]}"
add batch-stdin list.csv --batch - "${today[@]}"
add batch-matrix-stdin list.csv --matrix --batch=- "${today[@]}"
add batch-refused-line "" --batch bad.csv "${today[@]}"
add batch-missing "" --batch no-such.csv
add batch-folder "" --batch .

# Refused dates and usage errors.
add refused-you "" --you 1/5/1990 --them 13/05/1990 "${today[@]}" --png out.png
add refused-them "" --you 12/05/1990 --them 31/04/1990 "${today[@]}"
add refused-critical "" --critical --you 12/05/2025 "${today[@]}"
add nothing ""
add missing-them "" --you 12/05/1990
add missing-you-critical "" --critical --them 12/05/1990
add unknown-long "" "${dates[@]}" --colour red
add unknown-short "" "${dates[@]}" -x
add stray "" "${dates[@]}" extra
add lone-dash "" "${dates[@]}" -
add bad-chart "" "${dates[@]}" --chart all
add bad-today "" --you 12/05/1990 --them 13/05/1990 --today 2025-02-29
add bad-days "" --critical --you 12/05/1990 --from 2025-01-01 --days 0
add past-9999 "" --critical --you 12/05/1990 --from 9999-12-31 --days 2
add repeated "" "${dates[@]}" --you 12/05/1991
add flag-value "" "${dates[@]}" --json=yes
add empty-file "" "${dates[@]}" --svg=
add missing-value "" --them 13/05/1990 --you
add csv-chart "" --csv --you 12/05/1990
add ics-chart "" "${dates[@]}" --ics out.ics
add matrix-chart "" "${dates[@]}" --matrix
add png-critical "" --critical --you 12/05/1990 --png out.png
add from-alone "" --critical --you 12/05/1990 --from 2025-01-01
add json-csv "" --critical --you 12/05/1990 --json --csv
add batch-you "" --batch list.csv --you 12/05/1990
add batch-critical "" --batch list.csv --critical
add same-file "" "${dates[@]}" --png out.x --svg ./out.x
add two-stdout "" "${dates[@]}" --png - --json
add no-folder "" "${dates[@]}" --png no-such/out.png
add newline-value "" "${dates[@]}" --chart "a${NL}b${ESC}[2J"
add huge-value "" "${dates[@]}" --today "$(printf 'x%.0s' {1..200})"

# Help and version, and the line's conventions.
add help "" --help
add help-short "" -h
add version "" --version
add version-short "" -V
add help-wins "" --bogus --help
add bundle "" -hV
add double-dash "" "${dates[@]}" -- --help

# Runs one case with binary $1 in folder $2.
run_case() {
  local bin=$1 dir=$2 input=$3 argline=$4
  local version
  version=$("$bin" --version | sed 's/^oscivant-chart //')
  mkdir -p "$dir"
  printf 'Ann,12/05/1990\n"Doe, Jane",01/01/1970\nBo,29/02/2000\n# note\nCy,31/12/1949\n' >"$dir/list.csv"
  printf 'Ann,12/05/1990\nBo,31/02/2000\n' >"$dir/bad.csv"
  # Split on tabs by hand: a field may hold a newline.
  local args=()
  local rest=$argline
  while [[ -n $rest ]]; do
    args+=("${rest%%$'\t'*}")
    [[ $rest == *$'\t'* ]] && rest=${rest#*$'\t'} || rest=
  done
  (
    cd "$dir" || exit 99
    if [[ -n $input ]]; then
      "$bin" "${args[@]}" <"$input" >stdout.bin 2>stderr.txt
    else
      "$bin" "${args[@]}" </dev/null >stdout.bin 2>stderr.txt
    fi
    echo $? >status.txt
  )
  rm -f "$dir/list.csv" "$dir/bad.csv"
  # The creation time is the one part of a PDF that differs between runs.
  local f
  for f in "$dir"/*; do
    if head -c 5 "$f" | grep -q '%PDF-'; then
      sed -i 's/CreationDate (D:[0-9]*Z)/CreationDate (D:0Z)/' "$f"
    else
      sed -i "s/oscivant-chart $version\\b/oscivant-chart VERSION/g; s/\"version\": \"$version\"/\"version\": \"VERSION\"/g" "$f"
    fi
  done
}

differs=0
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  rest=${entry#*|}
  input=${rest%%|*}
  argline=${rest#*|}
  run_case "$old" "$work/old/$name" "$input" "$argline"
  run_case "$new" "$work/new/$name" "$input" "$argline"
  if diff -r -q "$work/old/$name" "$work/new/$name" >/dev/null; then
    written=$(cd "$work/new/$name" && ls | grep -v -x -e stdout.bin -e stderr.txt -e status.txt | tr '\n' ' ')
    printf '%-24s same (status %s, stdout %s bytes%s)\n' "$name" "$(cat "$work/new/$name/status.txt")" \
      "$(wc -c <"$work/new/$name/stdout.bin")" "${written:+, files: ${written% }}"
  else
    differs=1
    printf '%-24s DIFFERS:' "$name"
    diff -r -q "$work/old/$name" "$work/new/$name" | sed -E 's|.*/([^/ ]+) and .*|\1|; s|^Only in .*/([^/]+): (.*)|only-in-\1:\2|' | tr '\n' ' '
    echo
    if [[ $verbose == -v ]]; then
      for f in "$work/old/$name"/*; do
        b=$(basename "$f")
        cmp -s "$f" "$work/new/$name/$b" && continue
        if grep -qI . "$f" 2>/dev/null || [[ ! -s $f ]]; then
          diff -u --label "old/$b" --label "new/$b" "$f" "$work/new/$name/$b" | sed 's/^/    /'
        else
          echo "    $b: binary, $(cmp "$f" "$work/new/$name/$b" 2>&1 | head -1)"
        fi
      done
    fi
  fi
done
exit $differs
