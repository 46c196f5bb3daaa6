#!/usr/bin/env bash
# What oscivant-chart does without drawing loads no Qt library: none among
# what its libraries need in turn (ldd; its own needed libraries are
# qt_free.sh's check), and none that the loader opens while a command runs
# (LD_DEBUG=files lists every object it loads). A command that draws does
# load Qt, which shows that the listing sees it. $1 is the program.
set -euo pipefail
program=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ldd "$program" | grep -E 'libQt'; then fail "$program needs Qt through its libraries"; fi

printf 'Ann,12/05/1990\nBob,13/05/1990\nCy,01/01/1980\n' >"$scratch/people.csv"
today=(--today 2025-03-15)
pair=(--you 12/05/1990 --them 13/05/1990 "${today[@]}")

# Prints the names of the Qt libraries the command $2... opens; $1 is the
# exit status it must end with.
qt_opened() {
  local want=$1 status=0
  shift
  rm -f "$scratch"/debug.*
  LD_DEBUG=files LD_DEBUG_OUTPUT=$scratch/debug "$program" "$@" >/dev/null 2>&1 || status=$?
  [[ $status -eq $want ]] || fail "$* ended with $status, not $want"
  compgen -G "$scratch/debug.*" >/dev/null || fail "$*: the loader listed nothing"
  sed -n 's/.*file=\([^ ]*libQt[^ ]*\).*/\1/p' "$scratch"/debug.* | sort -u
}

while IFS='|' read -r status arguments; do
  read -r -a words <<<"${arguments//@DIR@/$scratch}"
  opened=$(qt_opened "$status" "${words[@]}")
  [[ -z "$opened" ]] || fail "$arguments opened $opened"
done <<EOF_COMMANDS
0|--help
0|--version
2|--frobnicate
2|--critical --csv --json --you 12/05/1990
1|--you 31/02/1990 --them 13/05/1990 ${today[*]}
1|--critical --you 12/13/1990 ${today[*]}
0|${pair[*]}
0|${pair[*]} --json
0|--chart physical ${pair[*]} --json
0|--critical --you 12/05/1990 ${today[*]}
0|--critical --you 12/05/1990 --csv ${today[*]}
0|--critical --you 12/05/1990 --them 13/05/1990 --json ${today[*]}
0|--critical --you 12/05/1990 --ics @DIR@/days.ics ${today[*]}
0|--batch @DIR@/people.csv ${today[*]}
0|--batch @DIR@/people.csv --matrix ${today[*]}
EOF_COMMANDS

opened=$(qt_opened 0 "${pair[@]}" --png "$scratch/chart.png")
grep -q 'libQt6Gui' <<<"$opened" || fail "--png opened no Qt Gui, so the listing is blind: $opened"
echo "no Qt library opened by 15 commands that draw nothing; --png opens $(echo $opened)"
