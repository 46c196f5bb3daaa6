#!/bin/sh
# The manual pages' catalogues are whole and agree with the pages:
# - po/man/oscivant-man.pot holds exactly the pages' paragraphs;
# - each po/man/<language>.po of a language in po/LINGUAS has every entry
#   translated, none fuzzy, none left over (#~), and is well-formed.
#   manual_catalogues_check.sh <source folder>
set -u
cd "$1" || exit 2
status=0
po/man/update-pot.sh --check || status=1
for language in $(grep -E '^[a-zA-Z_]+$' po/LINGUAS); do
  po=po/man/$language.po
  [ -f "$po" ] || continue
  statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || {
    echo "$po: msgfmt --check failed:"; echo "$statistics"; status=1; continue; }
  case $statistics in
    *fuzzy*|*untranslated*) echo "$po: not complete: $statistics"; status=1 ;;
  esac
  LC_ALL=C msgcmp "$po" po/man/oscivant-man.pot || { echo "$po: lacks entries of the template"; status=1; }
  if grep -q '^#~' "$po"; then echo "$po: obsolete entries (#~) left; run po/man/update-pot.sh and drop them"; status=1; fi
done
exit $status
