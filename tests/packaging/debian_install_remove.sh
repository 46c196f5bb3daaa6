#!/usr/bin/env bash
# Installs the binary packages in folder $1 (the program and its debug
# symbols) into an empty scratch root with dpkg, checks that dpkg placed
# every file the packages list, purges them and checks that nothing but
# dpkg's own database is left. The root holds no libraries, so the
# dependencies are not checked here (a real system's install is the
# release check with piuparts, see the README).
set -euo pipefail
out=$1
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"

# dpkg wants root to set owners; a plain user gets a pretended root.
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(fakeroot)
# dpkg looks for ldconfig and start-stop-daemon on PATH, which for a plain
# user has no sbin folders.
dpkg_root() {
  PATH=/usr/local/sbin:/usr/sbin:/sbin:$PATH "${as_root[@]}" dpkg --root="$root" --log=/dev/null "$@"
}

# What is there before, without dpkg's database, which dpkg keeps changing.
outside_database() { (cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | LC_ALL=C sort); }
before=$(outside_database)

mapfile -t debs < <(compgen -G "$out/oscivant*.deb")
[[ ${#debs[@]} -eq 2 ]] || fail "expected the package and its debug symbols in $out, found ${debs[*]}"
dpkg_root --force-depends -i "${debs[@]}" >"$scratch/install.log" 2>&1 ||
  { cat "$scratch/install.log" >&2; fail "dpkg -i"; }
status() { dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' "$1" 2>/dev/null || true; }
for package in oscivant oscivant-dbgsym; do
  [[ $(status $package) == "install ok installed" ]] || fail "$package is not installed: $(status $package)"
done
installed=0
while IFS= read -r path; do
  [[ -e "$root$path" ]] || fail "dpkg lists $path, which is not in the root"
  installed=$((installed + 1))
done < <(dpkg_root -L oscivant oscivant-dbgsym | grep -v '^$')
[[ -x "$root/usr/bin/oscivant-chart" ]] || fail "oscivant-chart was not installed"

dpkg_root --purge oscivant-dbgsym oscivant >"$scratch/purge.log" 2>&1 ||
  { cat "$scratch/purge.log" >&2; fail "dpkg --purge"; }
after=$(outside_database)
if [[ "$before" != "$after" ]]; then
  diff <(echo "$before") <(echo "$after") >&2 || true
  fail "purging left files behind"
fi
for package in oscivant oscivant-dbgsym; do
  [[ -z $(status $package) || $(status $package) == "unknown ok not-installed" ]] ||
    fail "$package is still known to dpkg: $(status $package)"
done
echo "installed $installed paths into $root and purged them; nothing left"
