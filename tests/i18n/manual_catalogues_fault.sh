#!/bin/sh
# The check of the manual pages' catalogues catches a gap: in a copy of the
# tree whose first catalogue has one entry emptied, it fails and names that
# catalogue; the untouched copy passes.
#   manual_catalogues_fault.sh <source folder> <check script>
set -eu
source=$1 check=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/po" "$scratch/app" "$scratch/cli"
cp -r "$source/po/man" "$source/po/LINGUAS" "$scratch/po/"
cp "$source/app/oscivant.1" "$scratch/app/"
cp "$source/cli/oscivant-chart.1" "$scratch/cli/"
"$check" "$scratch" >"$scratch/clean.log" 2>&1 || { cat "$scratch/clean.log"; echo "FAIL: the untouched copy fails"; exit 1; }
language=$(for l in $(grep -E '^[a-zA-Z_]+$' "$source/po/LINGUAS"); do
  [ -f "$source/po/man/$l.po" ] && { echo "$l"; break; }; done)
[ -n "$language" ] || { echo "FAIL: no manual page catalogue to plant a gap in"; exit 1; }
po=$scratch/po/man/$language.po
# The first one-line translation after the header, emptied.
awk '!done && /^msgstr ".+"$/ { print "msgstr \"\""; done = 1; next } { print }' "$po" >"$po.new"
mv "$po.new" "$po"
if "$check" "$scratch" >"$scratch/gap.log" 2>&1; then
  echo "FAIL: the check passed a catalogue with an untranslated entry"; exit 1
fi
grep -q "po/man/$language.po: not complete" "$scratch/gap.log" && grep -q "1 untranslated message" "$scratch/gap.log" ||
  { cat "$scratch/gap.log"; echo "FAIL: the check did not name po/man/$language.po's untranslated entry"; exit 1; }
echo "an emptied entry in po/man/$language.po fails the check:"
cat "$scratch/gap.log"
