#!/usr/bin/env bash
# Each test tier of the source tree $1 (configured by the cmake $2, listed by
# the ctest $3) looks up only the tools its tests run and builds only its
# folders' test programs: `core` the calculation's; `build`, which the Debian
# package's build runs, adds the chart's and the command line's, with Python
# and poppler but none of the developer's tools. Every tier builds the
# catalogues, the guide and the manual pages (msgfmt, po4a). `full` is the default's.
set -euo pipefail
source=$1 cmake=$2 ctest=$3
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
declare -A tools programs
tools[core]="OSCIVANT_MSGFMT OSCIVANT_PERL OSCIVANT_PO4A_TRANSLATE OSCIVANT_READELF"
programs[core]="oscivant_calc_tests oscivant_preconditions_tests oscivant_reliability_tests"
tools[build]="OSCIVANT_MSGFMT OSCIVANT_PDFTOTEXT OSCIVANT_PERL OSCIVANT_PO4A_TRANSLATE OSCIVANT_PYTHON3 OSCIVANT_READELF"
programs[build]="oscivant_calc_tests oscivant_chart_drawing_tests oscivant_chart_raster_tests oscivant_cli_tests oscivant_preconditions_tests oscivant_private_module_tests oscivant_reliability_tests"
for tier in core build; do
  build=$scratch/$tier
  "$cmake" -S "$source" -B "$build" -G Ninja -DOSCIVANT_BUILD_BENCH=OFF -DOSCIVANT_TEST_TIER=$tier \
    >"$scratch/$tier.log" 2>&1 || { cat "$scratch/$tier.log" >&2; fail "configuring the $tier tier"; }
  found=$(sed -n 's/^\(OSCIVANT_[A-Z0-9_]*\):FILEPATH=.*/\1/p' "$build/CMakeCache.txt" | sort | tr '\n' ' ')
  [[ "$found" == "${tools[$tier]} " ]] || fail "the $tier tier looks up $found, not ${tools[$tier]}"
  # Before a build, ctest names each GoogleTest program by a placeholder.
  tests=$(cd "$build" && "$ctest" -N | sed -n 's/^ *Test *#[0-9]*: //p')
  built=$(sed -n 's/_NOT_BUILT$//p' <<<"$tests" | sort | tr '\n' ' ')
  [[ "$built" == "${programs[$tier]} " ]] || fail "the $tier tier builds the test programs $built, not ${programs[$tier]}"
  if grep -E '^(format\.|layers\.|packaging\.|i18n\.|app_|cli\.critical_calendar_programs)' <<<"$tests"; then
    fail "the $tier tier holds tests of the full tier"
  fi
  if [[ $tier == build ]]; then
    for name in cli.critical_ics_read_back cli.no_qt_without_a_picture cli.machine_documents_under_every_language; do
      grep -qxF "$name" <<<"$tests" || fail "the build tier lacks $name"
    done
  fi
  echo "$tier tier: looks up ${tools[$tier]}; builds ${programs[$tier]}"
done
if "$cmake" -S "$source" -B "$scratch/bad" -DOSCIVANT_TEST_TIER=most >"$scratch/bad.log" 2>&1; then
  fail "an unknown tier was accepted"
fi
grep -q "OSCIVANT_TEST_TIER is 'most'" "$scratch/bad.log" || fail "an unknown tier was refused without naming it"
