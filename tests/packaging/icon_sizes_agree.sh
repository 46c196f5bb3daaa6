#!/usr/bin/env bash
# The icon's PNG files and the Windows .ico hold exactly the sizes CMake
# declares: resources folder $1, then the sizes.
set -euo pipefail
resources=$1
shift
declared=$(printf '%s\n' "$@" | sort -n | tr '\n' ' ')

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for size in "$@"; do
  png=$resources/icons/oscivant-$size.png
  [[ -f $png ]] || fail "missing $png"
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
shopt -s nullglob
pngs=("$resources"/icons/oscivant-*.png)
[[ ${#pngs[@]} -eq $# ]] || fail "${#pngs[@]} PNG files for $# declared sizes"

# ICONDIR: reserved, type 1, count (16 bits each); then 16 bytes per image,
# its width first, where 0 stands for 256.
ico=$resources/oscivant.ico
read -r _ type count < <(od -A n -t u2 -N 6 "$ico")
[[ $type -eq 1 ]] || fail "$ico is not an icon file"
widths=()
for ((i = 0; i < count; i++)); do
  width=$(od -A n -t u1 -j $((6 + 16 * i)) -N 1 "$ico" | tr -d ' ')
  widths+=($((width == 0 ? 256 : width)))
done
in_ico=$(printf '%s\n' "${widths[@]}" | sort -n | tr '\n' ' ')
[[ "$in_ico" == "$declared" ]] || fail "$ico holds sizes $in_ico, declared are $declared"
echo "icon files hold the sizes $declared"
