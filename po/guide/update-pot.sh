#!/bin/sh
# Writes po/guide/biorhythms.pot anew from guide/biorhythms.md (po4a), then
# brings every po/guide/<language>.po up to it (msgmerge keeps what is
# translated and marks changed paragraphs fuzzy; the build then stops until
# they are translated again).
#   po/guide/update-pot.sh            template and catalogues
#   po/guide/update-pot.sh --check    fails if the template is not up to date
set -eu
cd "$(dirname "$0")/../.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Run from the tree's root, so the references read guide/biorhythms.md.
# neverwrap: po4a would wrap the translations, and a wrapped line that
# begins with "1." or "- " would turn into a list (guide/CMakeLists.txt
# translates with the same options).
po4a-updatepo -f text -o markdown -o neverwrap -M UTF-8 \
  --package-name "Oscivant guide" --msgid-bugs-address https://oscivant.org/bugs \
  --copyright-holder "The Oscivant developers" \
  -m guide/biorhythms.md -p "$scratch/biorhythms.pot" 2>&1 | grep -v deprecated || true
# The creation date would change the template on every run.
sed -i 's/POT-Creation-Date: [^\\]*\\n//' "$scratch/biorhythms.pot"

if [ "${1:-}" = --check ]; then
  if ! diff -u po/guide/biorhythms.pot "$scratch/biorhythms.pot"; then
    echo "update-pot.sh: po/guide/biorhythms.pot is out of date; run po/guide/update-pot.sh" >&2
    exit 1
  fi
  exit 0
fi
cp "$scratch/biorhythms.pot" po/guide/biorhythms.pot
for language in $(grep -E '^[a-zA-Z_]+$' po/LINGUAS); do
  if [ -f "po/guide/$language.po" ]; then
    msgmerge --quiet --update --backup=none "po/guide/$language.po" po/guide/biorhythms.pot
  else
    msginit --no-translator --locale="$language.UTF-8" \
      --input=po/guide/biorhythms.pot --output-file="po/guide/$language.po"
    sed -i 's/charset=ASCII/charset=UTF-8/' "po/guide/$language.po"
  fi
done
