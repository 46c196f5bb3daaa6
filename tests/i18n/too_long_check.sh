#!/bin/sh
# The window's language checks catch texts too long for their controls: run
# with a catalogue whose "Calculate" and " Your biorhythm" are far too long,
# they must fail, naming exactly those two controls with their texts, and
# the radio button running over its neighbour.
# too_long_check.sh <window language test program> <locale folder>
set -u
out=$(mktemp)
trap 'rm -f "$out"' EXIT
if "$1" --language=de --locale-folder="$2" --gtest_filter='*EveryTextFits*' >"$out" 2>&1; then
  cat "$out"
  echo "FAIL: the checks passed a window with texts too long for their controls"
  exit 1
fi
status=0
for control in 'btCalculate "Jetzt berechnen und anzeigen lassen": needs' \
               'rbBiorhythmYour " Ihr ganz persönlicher Biorhythmus im Überblick": needs'; do
  grep -qF "after Calculate: $control" "$out" || { echo "FAIL: not reported: $control"; status=1; }
done
grep -qF 'after Calculate: rbBiorhythmYour " Ihr ganz persönlicher Biorhythmus im Überblick" over rbPhysical' "$out" ||
  { echo "FAIL: the long radio button's text running over rbPhysical was not reported"; status=1; }
others=$(grep -e '^  LONG' -e ' over ' "$out" |
         grep -v -e 'LONG btCalculate ' -e 'LONG rbBiorhythmYour ' -e ': rbBiorhythmYour .* over rbPhysical$')
if [ -n "$others" ]; then
  echo "FAIL: texts that fit were reported:"
  echo "$others"
  status=1
fi
[ "$status" -eq 0 ] || cat "$out"
exit "$status"
