#!/usr/bin/env bash
# Renders the committed icon PNGs and the Windows .ico from oscivant.svg.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" oscivant.svg -o "oscivant-$size.png"
done
convert oscivant-256.png oscivant-128.png oscivant-64.png oscivant-48.png oscivant-32.png \
  oscivant-16.png ../oscivant.ico
