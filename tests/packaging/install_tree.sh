#!/usr/bin/env bash
# Installs the build tree $1 under the prefix /usr into a scratch DESTDIR,
# stripped as the package is, and checks the result against the file list
# $2; $3 is the cmake to use, $4 the languages with translated manual pages
# (separated by ';').
set -euo pipefail
build=$1 expected=$2 cmake=$3 manual_languages=${4:-}
here=$(dirname "$0")
source "$here/check_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR=$scratch/root "$cmake" --install "$build" --prefix /usr --strip >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; fail "cmake --install"; }
check_file_list "$scratch/root" "$expected" "$manual_languages"
check_tree_contents "$scratch/root"
echo "installed tree matches $expected"
