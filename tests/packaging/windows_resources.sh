#!/usr/bin/env bash
# Compiles the Windows resource script $1 with windres ($2) and reads the
# result back: the icon group "MAINICON" with its six images and exactly one
# manifest, the one that asks for the invoking user's rights. Resource
# compilers reject a script that embeds the manifest a second time.
set -euo pipefail
script=$1 windres=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# windres runs the C preprocessor; the cross compiler's is not needed for a
# script that includes no headers, so the build machine's serves.
(cd "$(dirname "$script")" &&
  "$windres" --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED -O res \
    -i "$(basename "$script")" -o "$scratch/resources.res") 2>"$scratch/windres.log" ||
  { cat "$scratch/windres.log" >&2; fail "windres could not compile $script"; }
# windres only warns of a resource given twice, where other compilers stop.
if [[ -s "$scratch/windres.log" ]]; then
  cat "$scratch/windres.log" >&2
  fail "windres warned"
fi
"$windres" -J res -O rc -i "$scratch/resources.res" -o "$scratch/decompiled.rc"

# Header lines of the decompiled script: NAME TYPE /* KIND */ flags.
count() { grep -c -E "^$1 [0-9]+ /\\* $2 \\*/" "$scratch/decompiled.rc" || true; }
[[ $(count '"MAINICON"' RT_GROUP_ICON) == 1 ]] || fail "no icon group MAINICON"
[[ $(count '[0-9]+' RT_ICON) == 6 ]] || fail "MAINICON has $(count '[0-9]+' RT_ICON) images, not 6"
[[ $(count '[0-9]+' RT_MANIFEST) == 1 ]] || fail "$(count '[0-9]+' RT_MANIFEST) manifests, not 1"
[[ $(count 1 RT_MANIFEST) == 1 ]] || fail "the manifest is not resource 1, the one Windows reads for a program"
grep -q 'level=""asInvoker""' "$scratch/decompiled.rc" || fail "the manifest does not ask for the user's own rights"
echo "$(basename "$script") compiles: MAINICON with 6 images and one manifest"
