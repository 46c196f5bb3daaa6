#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests) against the package built in
# folder $1 from the source tree $2, installed on this system, as Debian's
# CI runs it: `autopkgtest --no-built-binaries TREE -- null` on a clean clone.
# Installing into the system needs root; elsewhere the test is skipped. A
# package that was not installed before is purged again after.
set -euo pipefail
out=$1 source=$2
here=$(dirname "$0")
source "$here/check_tree.sh"
source "$here/debian_tree.sh"

[[ $(id -u) -eq 0 ]] || { echo "not root: the package cannot be installed for autopkgtest"; exit 77; }
command -v autopkgtest >/dev/null || fail "no autopkgtest (scripts/deps.sh installs it)"
arch=$(dpkg --print-architecture)
package_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
deb=$out/oscivant_${package_version}_$arch.deb
[[ -f $deb ]] || fail "no $deb"

scratch=$(mktemp -d)
# One installation at a time on this system.
exec 9>/run/lock/oscivant-autopkgtest.lock
flock 9
before=$(dpkg-query -W -f='${Status} ${Version}' oscivant 2>/dev/null || true)
cleanup() {
  [[ $before == "install ok installed "* ]] || dpkg --purge oscivant >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT
dpkg -i "$deb" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log" >&2; fail "dpkg -i $deb"; }

make_tree "$source" "$(built_commit "$out")" "$scratch/oscivant" clone
status=0
(cd "$scratch/oscivant" && autopkgtest --no-built-binaries . -- null) >"$scratch/log" 2>&1 || status=$?
cat "$scratch/log"
[[ $status -eq 0 ]] || fail "autopkgtest ended with status $status"
# Each test of debian/tests/control ran and passed.
for name in command-line window; do
  grep -qE "^$name +PASS" "$scratch/log" || fail "autopkgtest did not pass $name"
done
echo "autopkgtest --no-built-binaries passed against the installed oscivant $package_version"
