#!/bin/sh
# Every catalogue is whole and agrees with the sources:
# - the template holds exactly the texts the sources and the form mark;
# - each language has every text of the template translated, none fuzzy,
#   and its formats (%1 ...) and plural forms pass msgfmt --check.
#   catalogues_check.sh <source folder>
set -u
cd "$1" || exit 2
status=0
po/update-pot.sh --check || status=1
for language in $(grep -E '^[a-zA-Z_]+$' po/LINGUAS); do
  po=po/$language.po
  statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || {
    echo "$po: msgfmt --check failed:"; echo "$statistics"; status=1; continue; }
  case $statistics in
    *fuzzy*|*untranslated*) echo "$po: not complete: $statistics"; status=1 ;;
  esac
  # msgcmp fails on a text of the template the catalogue lacks.
  LC_ALL=C msgcmp "$po" po/oscivant.pot || { echo "$po: lacks texts of the template"; status=1; }
  if grep -q '^#~' "$po"; then echo "$po: obsolete entries (#~) left; run po/update-pot.sh and drop them"; status=1; fi
done
exit $status
