#!/usr/bin/env bash
# Two builds of the source tree $1 must give byte-identical .deb files. Each
# builds its own copy of the sources, in folders of different names and
# depths, the second copy with other file times, and the build folder once
# inside and once outside the copy; each packages with CPack. $2 is the
# cmake and $3 the cpack to use.
set -euo pipefail
source=$1 cmake=$2 cpack=$3
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The files of the working tree (committed or not, but not ignored ones
# such as build folders); outside a git checkout every file but build/.
copy_sources() {
  mkdir -p "$1"
  if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
      xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
      tar --null -T - -cf -) | tar -xf - -C "$1"
    # Both builds read the time of the last commit from the same history.
    ln -s "$(git -C "$source" rev-parse --absolute-git-dir)" "$1/.git"
  else
    (cd "$source" && tar --exclude=./build -cf - .) | tar -xf - -C "$1"
  fi
}
copy_sources "$scratch/a/src"
copy_sources "$scratch/second/deeper/oscivant"
find "$scratch/second/deeper/oscivant" -exec touch -h -d '2001-02-03 04:05:06' {} +

debs=()
for pair in "$scratch/a/src:$scratch/a/src/build" \
  "$scratch/second/deeper/oscivant:$scratch/second/build-folder"; do
  tree=${pair%%:*} build=${pair#*:}
  # The package's programs and files only, built as the default preset does.
  "$cmake" -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOSCIVANT_BUILD_TESTS=OFF -DOSCIVANT_BUILD_BENCH=OFF >"$scratch/log" 2>&1 &&
    "$cmake" --build "$build" -j "$(nproc)" >>"$scratch/log" 2>&1 &&
    "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$build/package" >>"$scratch/log" 2>&1 ||
    { cat "$scratch/log" >&2; fail "building $tree in $build"; }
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
