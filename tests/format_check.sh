#!/usr/bin/env bash
# Every C++ source of the tree is in the project's clang-format style:
# source folder $1, clang-format $2, git $3 (empty: list the files by name,
# outside the build folders, as in a tree unpacked from an archive).
set -euo pipefail
source=$1
clang_format=$2
git=${3:-}
cd "$source"
if [[ -n $git ]] && "$git" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <("$git" ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
[[ ${#files[@]} -gt 0 ]] || { echo "FAIL: no C++ sources under $source" >&2; exit 1; }
# A file can be tracked and already deleted in the working tree.
present=()
for file in "${files[@]}"; do [[ -f $file ]] && present+=("$file"); done
"$clang_format" --dry-run -Werror "${present[@]}"
echo "${#present[@]} C++ files in the clang-format style"
