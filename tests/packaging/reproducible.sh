#!/usr/bin/env bash
# Builds the source tree $1 twice, in two build folders of different names
# and depths, packages each with CPack and requires byte-identical .deb
# files. $2 is the cmake and $3 the cpack to use.
set -euo pipefail
source=$1 cmake=$2 cpack=$3
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

debs=()
for build in "$scratch/a" "$scratch/second/build-folder"; do
  # The package's programs and files only, built as the default preset does.
  "$cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOSCIVANT_BUILD_TESTS=OFF -DOSCIVANT_BUILD_BENCH=OFF >"$scratch/log" 2>&1 &&
    "$cmake" --build "$build" -j "$(nproc)" >>"$scratch/log" 2>&1 &&
    "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >>"$scratch/log" 2>&1 ||
    { cat "$scratch/log" >&2; fail "building in $build"; }
  debs+=("$(compgen -G "$build/package/oscivant_*.deb")") || fail "no package in $build"
done

if ! cmp "${debs[@]}"; then
  # Name what differs to make the cause easy to find.
  for i in 0 1; do
    mkdir -p "$scratch/x$i"
    dpkg-deb -R "${debs[$i]}" "$scratch/x$i"
  done
  diff -r "$scratch/x0" "$scratch/x1" >&2 || true
  diff <(dpkg-deb -c "${debs[0]}") <(dpkg-deb -c "${debs[1]}") >&2 || true
  fail "the two packages differ"
fi
echo "two builds gave the same package: $(sha256sum "${debs[0]}" | cut -d' ' -f1)"
