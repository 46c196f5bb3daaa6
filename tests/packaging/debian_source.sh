#!/usr/bin/env bash
# Checks the source package dpkg-buildpackage left in folder $1 from the
# source tree $2: a 3.0 (quilt) source of upstream version $3 whose upstream
# tarball is the one scripts/orig-tarball.sh makes of the tree's commit
# (debian/ left out), whose Debian tarball holds debian/ alone and no
# patches, and which unpacks to exactly the files of that commit.
set -euo pipefail
out=$1 source=$2 version=$3
here=$(dirname "$0")
source "$here/check_tree.sh"
source "$here/debian_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
package_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
dsc=$out/oscivant_$package_version.dsc
orig=oscivant_$version.orig.tar.xz
debian=oscivant_$package_version.debian.tar.xz
[[ -f $dsc ]] || fail "no $dsc"
[[ $(sed -n 's/^Format: //p' "$dsc") == "3.0 (quilt)" ]] || fail "$dsc: Format $(sed -n 's/^Format: //p' "$dsc")"
[[ $(sed -n 's/^Version: //p' "$dsc") == "$package_version" ]] || fail "$dsc: Version $(sed -n 's/^Version: //p' "$dsc")"
listed=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc" | sort)
[[ "$listed" == "$(printf '%s\n' "$debian" "$orig" | sort)" ]] || fail "$dsc lists $(tr '\n' ' ' <<<"$listed")"

# The release's tarball, the same bytes as the script gives of the commit.
commit=$(built_commit "$out")
"$source/scripts/orig-tarball.sh" "$commit" "$scratch" >/dev/null
cmp -s "$out/$orig" "$scratch/$orig" || fail "$orig is not what scripts/orig-tarball.sh makes of $commit"
entries=$(tar -tJf "$out/$orig")
if grep -v "^oscivant-$version/" <<<"$entries"; then fail "$orig has files outside oscivant-$version/"; fi
if grep "^oscivant-$version/debian/" <<<"$entries"; then fail "$orig holds the packaging"; fi
entries=$(tar -tJf "$out/$debian")
if grep -v '^debian/' <<<"$entries"; then fail "$debian has files outside debian/"; fi
if grep '^debian/patches/' <<<"$entries"; then fail "$debian patches the release: the tarball is not the tree"; fi

# Unpacked, the source package is the commit's tree.
(cd "$scratch" && dpkg-source --no-check -x "$dsc" unpacked) >"$scratch/log" 2>&1 ||
  { cat "$scratch/log" >&2; fail "dpkg-source -x $dsc"; }
rm -rf "$scratch/unpacked/.pc"
mkdir "$scratch/commit"
git -C "$source" archive "$commit" | tar -xf - -C "$scratch/commit"
diff -r "$scratch/commit" "$scratch/unpacked" >&2 || fail "the unpacked source package is not the files of $commit"
echo "$(basename "$dsc"): 3.0 (quilt) on $orig as scripts/orig-tarball.sh makes it of $(git -C "$source" rev-parse --short "$commit"), debian/ alone in $debian"
