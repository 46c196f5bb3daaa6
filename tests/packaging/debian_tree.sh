# Sourced by the Debian package tests: source trees made from the working
# tree and the packages dpkg-buildpackage builds from them.

# The commit a tree is made from: the working tree's tracked files as they
# are now (uncommitted changes included), or HEAD when nothing changed.
# Staged in a copy of the index, so tests running git in the same checkout
# at the same time never meet a locked index; the commit gets an author of
# its own, which a fresh machine's plain user may have none of.
working_commit() {
  local source=$1 git_dir index tree
  git_dir=$(git -C "$source" rev-parse --absolute-git-dir 2>/dev/null) || return 1
  index=$(mktemp) || return 1
  cp "$git_dir/index" "$index" &&
    GIT_INDEX_FILE=$index git -C "$source" add --update 2>/dev/null &&
    tree=$(GIT_INDEX_FILE=$index git -C "$source" write-tree) || {
    rm -f "$index"
    return 1
  }
  rm -f "$index"
  if [[ $tree == "$(git -C "$source" rev-parse 'HEAD^{tree}')" ]]; then
    git -C "$source" rev-parse HEAD
  else
    git -C "$source" -c user.name=oscivant-tests -c user.email=tests@oscivant.invalid \
      commit-tree -p HEAD -m "working tree" "$tree"
  fi
}

# The commit the packages in folder $1 were built from (debian_build.sh
# records it): the later tests read and rebuild that state, whatever the
# working tree holds by then.
built_commit() {
  cat "$1/source-commit" 2>/dev/null || fail "$1 names no commit the packages were built from"
}

# make_tree SOURCE COMMIT DEST clone|archive: DEST becomes a clean clone of
# COMMIT of the repository SOURCE, or what `git archive` gives of it (no
# .git, file times of the commit); beside it, the upstream tarball of that
# commit, made by the tree's own scripts/orig-tarball.sh, as a release is.
make_tree() {
  local source=$1 commit=$2 dest=$3 kind=$4
  if [[ $kind == clone ]]; then
    git clone -q --shared --no-checkout "$source" "$dest"
    git -C "$dest" -c advice.detachedHead=false checkout -q "$commit"
  else
    mkdir -p "$dest"
    git -C "$source" archive "$commit" | tar -xf - -C "$dest"
  fi
  "$source/scripts/orig-tarball.sh" "$commit" "$(dirname "$dest")" >/dev/null
}

# build_packages TREE UMASK [DEB_BUILD_OPTIONS]: the source and binary
# packages of TREE, written beside it, built as a developer would with
# `dpkg-buildpackage -us -uc`. The log is TREE.log.
build_packages() {
  local tree=$1 mask=$2 options=${3:-}
  if ! (cd "$tree" && umask "$mask" &&
    DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc -J"$(nproc)") >"$tree.log" 2>&1; then
    tail -n 60 "$tree.log" >&2
    fail "dpkg-buildpackage in $tree (umask $mask${options:+, $options}); log: $tree.log"
  fi
}
