#!/usr/bin/env bash
# oscivant-chart ($1) draws the same PNG and SVG bytes whatever the screen's
# scale (QT_SCALE_FACTOR) and in English and another language: a scaled
# screen makes Qt hint no glyph, which changed the legend's pixels.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for language in en de; do
  for scale in 1 1.25 1.5 2 3; do
    LANGUAGE=$language LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$scale "$program" --you 12/05/1990 \
      --them 02/11/1991 --today 2025-08-15 --png "$scratch/$language-$scale.png" \
      --svg "$scratch/$language-$scale.svg" >/dev/null
    for kind in png svg; do
      cmp -s "$scratch/$language-1.$kind" "$scratch/$language-$scale.$kind" ||
        fail "$language: the $kind at scale $scale differs from the one at 1"
    done
  done
done
cmp -s "$scratch/en-1.png" "$scratch/de-1.png" && fail "the German legend is the English one"
echo "the same pictures at the scales 1, 1.25, 1.5, 2 and 3, in English and German"
