#!/usr/bin/env bash
# Builds the Debian package of the build tree $1 with CPack, checks its
# control fields, runs lintian on it, checks its contents (file list $2),
# unpacks it into a scratch root and runs the unpacked command-line tool,
# which must report version $3. $4 is the cpack to use.
set -euo pipefail
build=$1 expected=$2 version=$3 cpack=$4
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
deb=$(compgen -G "$scratch/out/oscivant_${version}_*.deb") || fail "no oscivant_${version}_*.deb built"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == oscivant ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == $(dpkg --print-architecture) ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == utils ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Description | wc -l) -ge 2 ]] || fail "Description has no long text"

# Depends comes from dpkg-shlibdeps; without it the package installs on a
# system that cannot run it.
depends=$(field Depends)
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  grep -qx -- "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done
# The disclaimer fits its box only in the condensed serif it falls back to.
grep -qx -- fonts-dejavu-extra <<<"$depended" || fail "Depends lacks fonts-dejavu-extra: $depends"

# Everything the package holds belongs to root.
if dpkg-deb -c "$deb" | awk '$2 != "root/root"' | grep -q .; then
  dpkg-deb -c "$deb" | awk '$2 != "root/root"' >&2
  fail "files not owned by root"
fi

# What Debian's archive checks on a package. The report names every tag,
# information included, so that a new one is seen in the log.
lintian --fail-on error,warning --display-info "$deb" >&2 || fail "lintian"

dpkg-deb -x "$deb" "$scratch/root"
check_file_list "$scratch/root" "$expected"
check_tree_contents "$scratch/root"

# Qt comes from the system, so the unpacked program runs as it is.
reported=$(env -u LD_LIBRARY_PATH "$scratch/root/usr/bin/oscivant-chart" --version)
[[ "$reported" == "oscivant-chart $version" ]] || fail "--version printed '$reported'"
echo "package $(basename "$deb") checked; Depends: $depends"
