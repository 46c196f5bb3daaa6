#!/usr/bin/env bash
# Builds the Debian packages the other package tests read: a clean clone of
# the source tree $1 in folder $2 (emptied first), built by
# `dpkg-buildpackage -us -uc` under umask 022 with its build-time tests,
# after scripts/orig-tarball.sh as a release is. The build-time tests must be
# the middle tier: these tests among them, and none of the full tier's.
# The packages and the .changes file are left in $2.
set -euo pipefail
source=$1 out=$2
here=$(dirname "$0")
source "$here/check_tree.sh"
source "$here/debian_tree.sh"

rm -rf "$out"
mkdir -p "$out"
commit=$(working_commit "$source") || fail "$source is no git checkout: the upstream tarball comes from a commit"
echo "$commit" >"$out/source-commit"
make_tree "$source" "$commit" "$out/oscivant" clone
build_packages "$out/oscivant" 022
# The built tree is large and no test reads it.
rm -rf "$out/oscivant"
ls "$out"/*.changes >/dev/null || fail "no .changes file in $out"
log=$out/oscivant.log
grep -q '100% tests passed' "$log" || fail "the build ran no tests, or not all passed (log: $log)"
# The calculation, the chart against its reference pictures, the documents
# of each format, the command line end to end, the calendar and the PDF read
# back, and no Qt loaded by the commands that draw nothing.
for name in Compatibility DaysOfMonthTest. 'Modes/ReferencePicture.MatchesOutsideTheLegend/your_cycles' \
  SvgCanvas. PdfCanvas. ChartCliBatch.MatrixOfAverages CriticalCli.CsvFollowsTheRule CriticalCli.JsonFollowsTheRule \
  ChartCliPdf.TheReportPageHoldsTheRunsChartTextAndCriticalDays cli.critical_ics_read_back \
  cli.no_qt_without_a_picture cli.machine_documents_under_every_language; do
  grep -qE "Test +#[0-9]+: ${name//./\\.}[^ ]* \.+ +Passed" "$log" || fail "the build-time tests lack $name (log: $log)"
done
# The window on a display, the developer's tools, the package checks.
if grep -E "Test +#[0-9]+: (format\.|layers\.|packaging\.|app_|MainWindowTest\.|i18n\.window|cli\.critical_calendar_programs)" "$log"; then
  fail "the build-time tests ran tests of the full tier (log: $log)"
fi
(cd "$out" && sha256sum ./*.deb ./*.dsc ./*.tar.*)
