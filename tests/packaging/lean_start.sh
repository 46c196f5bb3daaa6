#!/usr/bin/env bash
# What ./run.sh configures (the "run" preset of the source tree $1, with the
# cmake $2) looks for no test, benchmark or fuzzing package, and its build
# preset links the two programs, their modules and the icon tool, no test.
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

# The targets the run build preset names, as ./run.sh builds them.
targets=$(python3 -c 'import json, sys
presets = json.load(open(sys.argv[1]))["buildPresets"]
print(" ".join(next(p for p in presets if p["name"] == "run")["targets"]))' "$source/CMakePresets.json")
# A dry run names everything the build would link: the two programs, the
# drawing and print modules, and the tool that compiles the icon's pixels.
# shellcheck disable=SC2086
plan=$("$cmake" --build "$scratch/build" --target $targets -- -n)
linked=$(sed -n 's/.*Linking CXX \(executable\|shared module\) //p' <<<"$plan" | sort | tr '\n' ' ')
# Both private modules sit in the library folder of the machine's multiarch name.
[[ "$linked" == "app/oscivant app/oscivant_icon_pixels cli/oscivant-chart lib/"*"/oscivant/oscivant-chart-drawing.so lib/"*"/oscivant/oscivant-print.so " ]] || fail "the run preset ($targets) links: $linked"
grep -q ' Catalogue de$' <<<"$plan" || fail "the run preset builds no catalogue"
echo "the run preset needs no test package and links only the two programs, their modules and the icon tool"
