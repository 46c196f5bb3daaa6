#!/usr/bin/env bash
# The desktop entry, the AppStream file, the Windows manifest and the manual
# pages name the application id and the version that CMake declares:
# resources folder $1, project version $2, application id $3, then the
# manual pages.
set -euo pipefail
resources=$1 version=$2 id=$3
shift 3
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
echo "desktop entry, metainfo, manifest and the manual pages ($#) agree on $id $version"
