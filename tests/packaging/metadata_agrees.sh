#!/usr/bin/env bash
# The desktop entry, the AppStream file and the project version name the same
# application: resources folder $1, project version $2.
set -euo pipefail
resources=$1 version=$2
id=org.oscivant.Oscivant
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
echo "desktop entry and metainfo agree on $id $version"
