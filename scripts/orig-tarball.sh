#!/usr/bin/env bash
# Writes the upstream tarball the Debian source package is built on,
# oscivant_<version>.orig.tar.xz, from a release commit by `git archive`:
#   scripts/orig-tarball.sh [COMMIT [FOLDER]]
# COMMIT is the release commit: by default the tag v<version> where there is
# one, else HEAD. FOLDER defaults to the folder above the tree, where
# dpkg-buildpackage looks for it. debian/ is the packaging, not part of the
# release, and stays out. The same commit gives the same bytes.
set -euo pipefail
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
version_at() {
  git -C "$top" show "$1:CMakeLists.txt" | sed -n 's/^project(oscivant VERSION \([0-9.]*\).*/\1/p'
}
commit=${1:-}
if [[ -z $commit ]]; then
  commit=HEAD
  tag=v$(version_at HEAD)
  git -C "$top" rev-parse -q --verify "refs/tags/$tag^{commit}" >/dev/null && commit=$tag
fi
id=$(git -C "$top" rev-parse --verify "$commit^{commit}")
version=$(version_at "$id")
[[ -n $version ]] || { echo "error: $commit declares no version in CMakeLists.txt" >&2; exit 1; }
folder=$(cd "${2:-$top/..}" && pwd)
tarball=$folder/oscivant_$version.orig.tar.xz
git -C "$top" archive --format=tar --prefix="oscivant-$version/" "$id" -- . ':(exclude)debian' |
  xz -6 --threads=1 >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball from $(git -C "$top" rev-parse --short "$id")"
