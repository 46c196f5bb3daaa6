#!/bin/sh
# Writes po/man/oscivant-man.pot anew from the two manual pages (po4a), then
# brings every po/man/<language>.po up to it (msgmerge keeps what is
# translated and marks changed paragraphs fuzzy; the build then stops until
# they are translated again). A language of po/LINGUAS without a catalogue
# gets an empty one to translate.
#   po/man/update-pot.sh            template and catalogues
#   po/man/update-pot.sh --check    fails if the template is not up to date
set -eu
cd "$(dirname "$0")/../.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Run from the tree's root, so the references read app/oscivant.1. The
# options are those `po4a-updatepo -f man -M UTF-8 -m ... -p <catalogue>`
# uses, so a catalogue brought up by hand that way has the same entries.
po4a-updatepo -f man -M UTF-8 \
  --package-name "Oscivant manual pages" --msgid-bugs-address https://oscivant.org/bugs \
  --copyright-holder "The Oscivant developers" \
  -m app/oscivant.1 -m cli/oscivant-chart.1 -p "$scratch/oscivant-man.pot" 2>&1 | grep -v deprecated || true
# The creation date would change the template on every run.
sed -i 's/POT-Creation-Date: [^\\]*\\n//' "$scratch/oscivant-man.pot"

if [ "${1:-}" = --check ]; then
  if ! diff -u po/man/oscivant-man.pot "$scratch/oscivant-man.pot"; then
    echo "update-pot.sh: po/man/oscivant-man.pot is out of date; run po/man/update-pot.sh" >&2
    exit 1
  fi
  exit 0
fi
cp "$scratch/oscivant-man.pot" po/man/oscivant-man.pot
for language in $(grep -E '^[a-zA-Z_]+$' po/LINGUAS); do
  if [ -f "po/man/$language.po" ]; then
    msgmerge --quiet --update --backup=none "po/man/$language.po" po/man/oscivant-man.pot
  else
    msginit --no-translator --locale="$language.UTF-8" \
      --input=po/man/oscivant-man.pot --output-file="po/man/$language.po"
    sed -i 's/charset=ASCII/charset=UTF-8/' "po/man/$language.po"
  fi
done
