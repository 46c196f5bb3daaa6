#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for one purpose:
#   scripts/deps.sh run    building and starting the window (./run.sh)
#   scripts/deps.sh test   that and everything the tests, benchmarks, fuzzers
#                          and package checks use (./test.sh; the default)
# Uses sudo when not run as root.
set -euo pipefail

# The build of the window program and what it shows on screen.
RUN_PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  fonts-dejavu-core fonts-dejavu-extra
)
# Added for the tests; a new test's packages go here.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  # The format check: clang-format --dry-run over the sources.
  clang-format
  desktop-file-utils appstream dpkg-dev file
  # The PDF report read back: pdfinfo, pdffonts, pdfimages, pdftotext, pdftoppm.
  poppler-utils
  # The window's look under common UI faces and under the GTK theme, dark,
  # on a virtual X server.
  fonts-noto-core fonts-cantarell fonts-liberation2
  qt6-gtk-platformtheme
  # The calendar file read back by Debian's iCalendar library, and imported
  # into two calendar programs.
  python3 python3-icalendar khal calcurse
  # Package checks: lintian, hardening-check, the window's class on a
  # virtual X server, the Windows resource script.
  lintian devscripts xvfb xauth x11-utils binutils-mingw-w64-x86-64
)
# Not needed to build or test; the start-up and window comparisons
# (bench/window) and redrawing the icon also use: xdotool imagemagick
# librsvg2-bin hyperfine

case ${1:-test} in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
