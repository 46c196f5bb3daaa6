#!/usr/bin/env bash
# The packages of one source state are the same bytes however they are
# built. The packages in folder $2 come from a clone of the source tree $1
# under umask 022, with the build-time tests; this builds two more, at once:
#   - a clone in a deeper folder of another name, under umask 077, with
#     every file given another time;
#   - the tree `git archive` gives (no .git, file times of the commit),
#     under umask 002, without the build-time tests (nocheck must not
#     change what is shipped).
# dpkg-buildpackage takes SOURCE_DATE_EPOCH from debian/changelog, so the
# file times in the packages cannot depend on the tree. Every .deb must
# equal the first build's, and every folder in them must be 0755.
set -euo pipefail
source=$1 out=$2
here=$(dirname "$0")
source "$here/check_tree.sh"
source "$here/debian_tree.sh"

commit=$(built_commit "$out")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The source package's folders come from the upstream tarball, so the
# trees' own folders may be named anything.
deep=$scratch/some/deeper/place/checkout
archive=$scratch/archive/oscivant
make_tree "$source" "$commit" "$deep" clone
find "$deep" -exec touch -h -d '2001-02-03 04:05:06' {} +
make_tree "$source" "$commit" "$archive" archive
build_packages "$deep" 077 &
deep_build=$!
build_packages "$archive" 002 nocheck &
archive_build=$!
wait $deep_build
wait $archive_build

# Names what differs, to make the cause easy to find.
explain() {
  local a=$1 b=$2
  diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") >&2 || true
  mkdir -p "$scratch/x" "$scratch/y"
  dpkg-deb -R "$a" "$scratch/x"
  dpkg-deb -R "$b" "$scratch/y"
  diff -r "$scratch/x" "$scratch/y" >&2 || true
}
compared=0
for first in "$out"/*.deb; do
  name=$(basename "$first")
  for tree in "$deep" "$archive"; do
    other=$(dirname "$tree")/$name
    [[ -f $other ]] || fail "the build in $tree made no $name"
    cmp -s "$first" "$other" || { explain "$first" "$other"; fail "$name from $tree differs"; }
    compared=$((compared + 1))
  done
  if dpkg-deb -c "$first" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' | grep -c . >/dev/null; then
    dpkg-deb -c "$first" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' >&2
    fail "$name has folders that are not 0755"
  fi
  echo "$name: $(sha256sum <"$first" | cut -d' ' -f1), the same from all three trees"
done
[[ $compared -eq 4 ]] || fail "compared $compared packages, wanted the program's and the debug symbols' from two trees"

# The source packages, for the record only (the upstream tarball is the
# same, made from the same commit): dpkg-source keeps the debian/ folder's
# file modes (the checkout's umask, git archive's 0664 when root unpacks it)
# and file times older than SOURCE_DATE_EPOCH, so these trees' archives
# differ; the binary packages are what must be the same.
for file in "$out"/*.dsc "$out"/*.tar.xz; do
  name=$(basename "$file")
  for tree in "$deep" "$archive"; do
    if cmp -s "$file" "$(dirname "$tree")/$name"; then same=same; else same=differs; fi
    echo "$name from $tree: $same"
  done
done
