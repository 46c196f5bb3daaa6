#!/usr/bin/env bash
# The desktop entry, the AppStream file, the Windows manifest, the manual
# pages, the package changelog and the licence name the application id and
# the version that CMake declares: resources folder $1, project version $2,
# application id $3, packaging folder $4, licence file $5, then the manual
# pages.
set -euo pipefail
resources=$1 version=$2 id=$3 packaging=$4 license=$5
shift 5
entry=$resources/$id.desktop
metainfo=$resources/$id.metainfo.xml

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
tag() { sed -n "s|.*<$1[^>]*>\([^<]*\)</$1>.*|\1|p" "$metainfo"; }

[[ $(tag id) == "$id" ]] || fail "metainfo id '$(tag id)'"
[[ $(tag launchable) == "$id.desktop" ]] || fail "launchable '$(tag launchable)'"
[[ $(sed -n 's/^Icon=//p' "$entry") == "$id" ]] || fail "desktop Icon= is not $id"

exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
tag binary | grep -qx "$exec" || fail "Exec=$exec is not among the provided binaries"

# The newest release comes first; it must be the version being built.
newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -1 | sed 's/.*version="\([^"]*\)"/\1/')
[[ "$newest" == "$version" ]] || fail "newest release is '$newest', project version is $version"

# Windows wants four numbers in the manifest.
manifest=$(grep -o '<assemblyIdentity [^>]*>' "$resources/oscivant.manifest")
[[ $manifest == *" name=\"$id\""* ]] || fail "manifest: $manifest does not name $id"
[[ $manifest == *" version=\"$version.0\""* ]] || fail "manifest: $manifest is not version $version.0"

for page in "$@"; do
  # .TH NAME SECTION DATE SOURCE MANUAL: the source names the package and its version.
  source=$(sed -n 's/^\.TH [^ ]* [^ ]* "[^"]*" "\([^"]*\)".*/\1/p' "$page")
  [[ "$source" == "oscivant $version" ]] || fail "$page: .TH source is '$source', not 'oscivant $version'"
done

# The Debian changelog's newest entry is the same release on the same day.
changelog=$packaging/changelog
[[ $(dpkg-parsechangelog -l "$changelog" -S Version) == "$version" ]] ||
  fail "newest changelog entry is $(dpkg-parsechangelog -l "$changelog" -S Version), project version is $version"
released=$(grep -o '<release [^>]*date="[^"]*"' "$metainfo" | head -1 | sed 's/.*date="\([^"]*\)"/\1/')
changed=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[[ "$changed" == "$released" ]] || fail "changelog dates $version $changed, metainfo $released"

# Software centres show the licence from the metainfo file.
[[ $(head -1 "$license") == "MIT License" ]] || fail "$license is not the MIT licence"
[[ $(tag project_license) == MIT ]] || fail "metainfo project_license '$(tag project_license)', not MIT"
echo "desktop entry, metainfo, manifest, changelog and the manual pages ($#) agree on $id $version, licence MIT"
