#!/bin/sh
# Writes po/oscivant.pot anew from the sources and the window's form, then
# brings every po/<language>.po up to it (msgmerge keeps what is translated
# and marks changed texts fuzzy for the translator).
#   po/update-pot.sh            template and catalogues
#   po/update-pot.sh --check    fails if the template is not up to date
set -eu
cd "$(dirname "$0")/.."

uic=
for candidate in /usr/lib/qt6/libexec/uic "$(command -v uic-qt6 || true)" "$(command -v uic || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then uic=$candidate; break; fi
done
[ -n "$uic" ] || { echo "update-pot.sh: Qt's uic is needed (qt6-base-dev-tools)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The form's texts as uic turns them into translate(context, text) calls;
# the context is the form's class, as the window's QTranslator is asked.
mkdir -p "$scratch/resources"
"$uic" resources/biorhythm_u1.ui -o "$scratch/resources/biorhythm_u1.ui.h"

sources=$(git ls-files 'calc/*.cpp' 'calc/*.h' 'chart/*.cpp' 'chart/*.h' 'i18n/*.cpp' 'i18n/*.h' \
  'output/*.cpp' 'output/*.h' 'app/*.cpp' 'app/*.h' 'app/print/*.cpp' 'cli/*.cpp' 'cli/*.h' | sort)

# --qt: %1 ... %9 are the placeholders (msgfmt --check compares them);
# Tr(context, text), TrN(context, singular, plural, n), TrMark(context, text)
# and QtTr(context, text) are the marks; the form's are translate(context, text).
xgettext --from-code=UTF-8 --language=C++ --qt --no-wrap --sort-by-file --add-location=file \
  --keyword= --keyword=Tr:1c,2 --keyword=TrN:1c,2,3 --keyword=TrMark:1c,2 \
  --keyword=QtTr:1c,2 --keyword=translate:1c,2 \
  --add-comments=Translators: \
  --package-name=Oscivant --msgid-bugs-address=https://oscivant.org/bugs \
  --copyright-holder="The Oscivant developers" \
  --directory=. --directory="$scratch" \
  -o "$scratch/oscivant.pot" $sources resources/biorhythm_u1.ui.h
# The creation date would change the template on every run.
sed -i '/^"POT-Creation-Date:/d' "$scratch/oscivant.pot"

if [ "${1:-}" = --check ]; then
  if ! diff -u po/oscivant.pot "$scratch/oscivant.pot"; then
    echo "update-pot.sh: po/oscivant.pot is out of date; run po/update-pot.sh" >&2
    exit 1
  fi
  exit 0
fi
cp "$scratch/oscivant.pot" po/oscivant.pot
for language in $(grep -E '^[a-zA-Z_]+$' po/LINGUAS); do
  if [ -f "po/$language.po" ]; then
    msgmerge --quiet --update --backup=none --no-wrap "po/$language.po" po/oscivant.pot
  else
    msginit --no-translator --no-wrap --locale="$language.UTF-8" --input=po/oscivant.pot \
      --output-file="po/$language.po"
    sed -i 's/charset=ASCII/charset=UTF-8/' "po/$language.po"
  fi
done
