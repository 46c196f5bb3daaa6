#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, and only
# those that are missing. Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-dejavu-extra
  desktop-file-utils appstream dpkg-dev file
  # The PDF report read back: pdfinfo, pdffonts, pdfimages, pdftotext, pdftoppm.
  poppler-utils
  # The window's look under common UI faces and under the GTK theme, dark,
  # on a virtual X server.
  fonts-noto-core fonts-cantarell fonts-liberation2
  qt6-gtk-platformtheme xvfb xauth
  # The calendar file read back by Debian's iCalendar library.
  python3 python3-icalendar
)
# Not needed to build or test; the start-up and window comparisons
# (bench/window) and redrawing the icon also use: xdotool x11-utils
# imagemagick librsvg2-bin hyperfine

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
