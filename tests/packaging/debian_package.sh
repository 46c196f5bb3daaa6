#!/usr/bin/env bash
# Checks the binary packages dpkg-buildpackage left in folder $1: control
# fields, ownership and modes, the file list (the installed tree's list $2,
# with the manual pages compressed and the package's copyright and
# changelogs added), the contents, and the debug-symbol package; then runs
# the unpacked command-line tool, which must report upstream version $3.
# The package's version is debian/changelog's in the source tree $4; $5
# names the languages with translated manual pages (separated by ';').
set -euo pipefail
out=$1 expected=$2 version=$3 source=$4 manual_languages=${5:-}
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

arch=$(dpkg --print-architecture)
package_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
[[ $package_version == "$version"-* ]] || fail "debian/changelog's $package_version is no Debian revision of $version"
deb=$out/oscivant_${package_version}_$arch.deb
dbgsym=$out/oscivant-dbgsym_${package_version}_$arch.deb
[[ -f $deb ]] || fail "no $deb"
[[ -f $dbgsym ]] || fail "no debug-symbol package $dbgsym"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == oscivant ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$package_version" ]] || fail "Version: $(field Version)"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == utils ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Description | wc -l) -ge 2 ]] || fail "Description has no long text"
# Help > Biorhythm help hands the document to the desktop's opener; the
# disclaimer's condensed serif is used where it is installed.
[[ $(field Recommends) == "fonts-dejavu-extra, fonts-noto-cjk, qt6-translations-l10n, xdg-utils" ]] ||
  fail "Recommends: $(field Recommends)"

# Depends comes from dpkg-shlibdeps; without it the package installs on a
# system that cannot run it.
depends=$(field Depends)
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  grep -qx -- "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done
# The window runs without the disclaimer's font, so it is recommended only.
grep -qx -- fonts-dejavu-extra <<<"$depended" && fail "Depends names fonts-dejavu-extra: $depends"

for package in "$deb" "$dbgsym"; do
  listing=$(dpkg-deb -c "$package")
  # Everything belongs to root; folders 0755, files 0644, programs 0755,
  # whatever the builder's umask was.
  if awk '$2 != "root/root"' <<<"$listing" | grep -c . >/dev/null; then
    awk '$2 != "root/root"' <<<"$listing" >&2
    fail "$(basename "$package"): files not owned by root"
  fi
  if awk '!($1 == "drwxr-xr-x" || $1 == "-rw-r--r--" || $1 == "lrwxrwxrwx" || ($1 == "-rwxr-xr-x" && $6 ~ /^\.\/usr\/bin\//))' <<<"$listing" | grep -c . >/dev/null; then
    awk '!($1 == "drwxr-xr-x" || $1 == "-rw-r--r--" || $1 == "lrwxrwxrwx" || ($1 == "-rwxr-xr-x" && $6 ~ /^\.\/usr\/bin\//))' <<<"$listing" >&2
    fail "$(basename "$package"): unexpected modes"
  fi
done

# The package's list: the installed tree's, manual pages compressed, and the
# licence, the upstream history (NEWS), the package's changelog, its
# lintian overrides and the guide's doc-base entry that debhelper installs.
{
  grep -v '^#' "$expected" | grep -v '^$' | sed 's|^\(usr/share/man/.*\)$|\1.gz|'
  echo usr/share/doc/oscivant/copyright
  echo usr/share/doc/oscivant/changelog.gz
  echo usr/share/doc/oscivant/changelog.Debian.gz
  # debian/oscivant.lintian-overrides, installed by dh_lintian.
  echo usr/share/lintian/overrides/oscivant
  # debian/oscivant.doc-base, the guide's entry, installed by dh_installdocs.
  echo usr/share/doc-base/oscivant.oscivant
} >"$scratch/package-files.txt"
dpkg-deb -x "$deb" "$scratch/root"
check_file_list "$scratch/root" "$scratch/package-files.txt" "$manual_languages"
check_tree_contents "$scratch/root"

doc=$scratch/root/usr/share/doc/oscivant
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
  fail "copyright is not in the machine-readable format"
grep -qx 'License: MIT' "$doc/copyright" || fail "copyright names no MIT licence"
# changelog.gz is upstream's NEWS as released, changelog.Debian.gz the
# package's own.
cmp -s <(zcat "$doc/changelog.gz") "$source/NEWS" || fail "changelog.gz is not the tree's NEWS"
[[ $(zcat "$doc/changelog.Debian.gz" | head -1) == "oscivant ($package_version) "* ]] ||
  fail "changelog.Debian.gz does not start with $package_version"

# The debug-symbol package holds the symbols of exactly the package's ELF
# files (programs and any library), found by the build id the debugger
# looks them up by.
dpkg-deb -x "$dbgsym" "$scratch/dbgsym"
wanted=$(while IFS= read -r -d '' file; do
  [[ $(head -c 4 "$file" | od -An -tx1 | tr -d ' \n') == 7f454c46 ]] || continue
  id=$(readelf -n "$file" | sed -n 's/.*Build ID: *//p')
  [[ -n $id ]] || fail "$file has no build id"
  echo "usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug"
done < <(find "$scratch/root" -type f -print0) | sort)
[[ $(wc -l <<<"$wanted") -ge 2 ]] || fail "found fewer than two ELF files in the package"
got=$(cd "$scratch/dbgsym" && find usr/lib/debug/.build-id -name '*.debug' | sort)
[[ "$wanted" == "$got" ]] || fail "debug files $(tr '\n' ' ' <<<"$got"), wanted $(tr '\n' ' ' <<<"$wanted")"
while IFS= read -r file; do
  readelf -S "$scratch/dbgsym/$file" | grep -c '\.debug_info' >/dev/null || fail "$file has no .debug_info"
done <<<"$got"

# Qt comes from the system, so the unpacked program runs as it is.
reported=$(env -u LD_LIBRARY_PATH "$scratch/root/usr/bin/oscivant-chart" --version)
[[ "$reported" == "oscivant-chart $version" ]] || fail "--version printed '$reported'"
echo "packages $(basename "$deb") and $(basename "$dbgsym") checked; Depends: $depends"
