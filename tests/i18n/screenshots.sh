#!/bin/sh
# Writes docs/languages/<language>.png for English and every language of
# po/LINGUAS: the window after one Calculate (fixed dates, 15 August 2025),
# offscreen with DejaVu Sans as the UI face, from the build tree's catalogues.
# tests/i18n/screenshots.sh [build folder, default build/default]
# Build first: scripts/build.sh default.
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build/default}
program=$build/tests/i18n/oscivant_window_language_tests
[ -x "$program" ] && [ -f "$build/tests/fonts/DejaVuSans.conf" ] || { echo "screenshots.sh: build $build first" >&2; exit 2; }
fonts=$(realpath "$build/tests/fonts/DejaVuSans.conf")
mkdir -p docs/languages
for language in en $(grep -E '^[a-zA-Z_]+$' po/LINGUAS); do
  QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$fonts OSCIVANT_EXPECTED_UI_FACE="DejaVu Sans" \
    OSCIVANT_TEST_LANGUAGE=$language OSCIVANT_I18N_SCREENSHOT=docs/languages/$language.png \
    "$program" --gtest_filter='*SavesTheWindowAfterCalculate:*TheRunHasTheLanguageAndFaceAskedFor' \
    >/dev/null 2>&1 || { echo "screenshots.sh: $language failed; run $program by hand" >&2; exit 1; }
  echo "docs/languages/$language.png"
done
