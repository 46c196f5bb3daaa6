#!/usr/bin/env bash
# Renders the committed icon PNGs and the Windows .ico from oscivant.svg.
set -euo pipefail
cd "$(dirname "$0")"
# The sizes are declared once, in sizes.txt, which CMake reads too.
read -r -a sizes <sizes.txt
[[ ${#sizes[@]} -gt 0 ]] || { echo "render.sh: no sizes in sizes.txt" >&2; exit 1; }
pngs=()
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" oscivant.svg -o "oscivant-$size.png"
  pngs=("oscivant-$size.png" "${pngs[@]}")
done
# Largest first, as the .ico has always listed them.
convert "${pngs[@]}" ../oscivant.ico
