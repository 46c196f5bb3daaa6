#!/usr/bin/env bash
# What ./run.sh configures (the "run" preset of the source tree $1, with the
# cmake $2) looks for no test, benchmark or fuzzing package, and building the
# window program links that program and its icon tool only.
set -euo pipefail
source=$1 cmake=$2
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$source" && "$cmake" --preset run -B "$scratch/build") >"$scratch/log" 2>&1 ||
  { cat "$scratch/log" >&2; fail "configuring the run preset"; }
# find_package leaves <Package>_DIR in the cache once it has looked.
if grep -E '^(GTest|GMock|benchmark|Qt6Test)_DIR' "$scratch/build/CMakeCache.txt"; then
  fail "the run preset looks for test packages"
fi

# A dry run names every program the build would link: the window program and
# the build tool that compiles the icon's pixels into it.
linked=$("$cmake" --build "$scratch/build" --target oscivant -- -n |
  sed -n 's/.*Linking CXX executable //p' | sort | tr '\n' ' ')
[[ "$linked" == "app/oscivant app/oscivant_icon_pixels " ]] || fail "building oscivant links: $linked"
echo "the run preset needs no test package and links only app/oscivant and its icon tool"
