#!/usr/bin/env bash
# Builds the Debian packages the other package tests read: a clean clone of
# the source tree $1 in folder $2 (emptied first), built by
# `dpkg-buildpackage -us -uc` under umask 022 with its build-time tests.
# The packages and the .changes file are left in $2.
set -euo pipefail
source=$1 out=$2
here=$(dirname "$0")
source "$here/check_tree.sh"
source "$here/debian_tree.sh"

rm -rf "$out"
mkdir -p "$out"
make_tree "$source" "$out/oscivant" clone
build_packages "$out/oscivant" 022
# The built tree is large and no test reads it.
rm -rf "$out/oscivant"
ls "$out"/*.changes >/dev/null || fail "no .changes file in $out"
grep -q 'tests passed' "$out/oscivant.log" || fail "the build ran no tests (log: $out/oscivant.log)"
(cd "$out" && sha256sum ./*.deb ./*.dsc ./*.tar.*)
