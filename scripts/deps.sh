#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing for one purpose:
#   scripts/deps.sh run    building and starting the window (./run.sh)
#   scripts/deps.sh test   that and everything the tests, benchmarks, fuzzers
#                          and package checks use (./test.sh; the default),
#                          the Debian package's build dependencies included
#                          (debian/control, through `apt-get build-dep ./`)
# Uses sudo when not run as root.
set -euo pipefail

# The build of the window program and what it shows on screen.
RUN_PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  # The window's printing (its headers come with qt6-base-dev).
  libqt6printsupport6
  fonts-dejavu-core fonts-dejavu-extra
  # The legend's hinting on a scaled screen, as fontconfig gives it.
  libfontconfig-dev
  # The JSON documents (header-only; the one project configures it for all).
  nlohmann-json3-dev
  # The catalogues of the window's and the command's words (msgfmt), and
  # Qt's own words (OK, Cancel, the file and print dialogs) in them.
  gettext qt6-translations-l10n
  # The guide behind Help > Biorhythm help: its translations (po4a); the
  # faces it is set in (DejaVu, and Noto CJK for Chinese) are needed when
  # it is built (the default preset), not by ./run.sh.
  po4a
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
  # Simplified Chinese in the window, the pictures and the guide.
  fonts-noto-cjk
  # The C library's own messages (the system's reasons) in the languages.
  libc-l10n
  qt6-gtk-platformtheme
  # The calendar file read back by Debian's iCalendar library, and imported
  # into two calendar programs.
  python3 python3-icalendar khal calcurse
  # The calendars' strict reading by libical (a check program built against
  # it), and the CSV opened by LibreOffice's spreadsheet without a display.
  libical-dev pkg-config libreoffice-calc-nogui
  # The window's clipboard read back from outside.
  xclip
  # Package checks: lintian, hardening-check, the window's class on a
  # virtual X server, the Windows resource script, the manual pages, a
  # pretended root for installing into a scratch root as a plain user, git
  # for the clean clones the Debian package is built from.
  lintian devscripts xvfb xauth x11-utils binutils-mingw-w64-x86-64
  mandoc groff-base fakeroot git
  # The package's autopkgtest run against the installed package.
  autopkgtest
  # The window read through AT-SPI as a screen reader reads it: the
  # accessibility bus, its Python bindings, a D-Bus session and a window
  # manager that makes the window the active one; real key presses (XTEST).
  at-spi2-core python3-pyatspi dbus-daemon openbox
  # The window on a scaled screen driven by real key events (XTEST) and
  # read back from the screen.
  xdotool imagemagick
)
# Not needed to build or test; the start-up and window comparisons
# (bench/window, bench/cli) and redrawing the icon also use: librsvg2-bin
# hyperfine; the release check of the package: piuparts

set -- "${1:-test}"
case $1 in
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
# The Debian package's build dependencies, read from debian/control
# (dpkg-checkbuilddeps comes with dpkg-dev, which build-essential brings).
build_deps=false
if [[ $1 == test ]] && ! { command -v dpkg-checkbuilddeps >/dev/null && (cd "$(dirname "$0")/.." && dpkg-checkbuilddeps) 2>/dev/null; }; then
  build_deps=true
fi
[[ ${#missing[@]} -eq 0 && $build_deps == false ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  what=${missing[*]}
  [[ $build_deps == true ]] && what+=" (and the build dependencies in debian/control)"
  echo "error: these packages are missing and neither root nor sudo is available: $what" >&2
  exit 1
fi

apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@"; }
apt_get update -q
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
if [[ $build_deps == true ]]; then
  echo "Installing the build dependencies of debian/control"
  (cd "$(dirname "$0")/.." && apt_get build-dep -y -q --no-install-recommends ./)
fi
