#!/usr/bin/env bash
# The programs of the build tree $1 (what ./run.sh starts, and the tests):
# no library search path with an empty or relative entry, which the loader
# would resolve against the folder the program is started from; and every
# file compiled with the hardening flags of dpkg-buildflags.
set -euo pipefail
build=$1
here=$(dirname "$0")
source "$here/check_tree.sh"

programs=0
while IFS= read -r -d '' file; do
  [[ $(head -c 4 "$file" | od -An -tx1 | tr -d ' \n') == 7f454c46 ]] || continue
  programs=$((programs + 1))
  dynamic=$(readelf -d "$file" 2>/dev/null || true)
  while IFS= read -r path; do
    # An empty entry (":" at either end or "::") or one not starting with
    # "/" is looked up from the current folder; $ORIGIN is the program's own.
    IFS=: read -r -a entries <<<"$path:"
    [[ "$path" == :* || "$path" == *: || "$path" == *::* ]] && fail "$file: empty entry in [$path]"
    for entry in "${entries[@]}"; do
      [[ "$entry" == /* || "$entry" == '$ORIGIN'* ]] || fail "$file: relative entry '$entry' in [$path]"
    done
  done < <(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p' <<<"$dynamic")
done < <(find "$build" -path "$build/CMakeFiles" -prune -o -type f -perm -u+x -print0)
[[ $programs -gt 0 ]] || fail "no programs found in $build"

# The flags a Debian package is compiled with (bookworm's dpkg-buildflags
# with every hardening feature on) that hardening-check cannot see in a
# program: _FORTIFY_SOURCE, say, leaves no trace where no call is checked.
wanted=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
wanted+=" $(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
flags=()
for flag in $wanted; do
  case $flag in -D_FORTIFY_SOURCE=* | -fstack-protector* | -Wformat* | -Werror=format-security) flags+=("$flag") ;; esac
done
[[ ${#flags[@]} -ge 3 ]] || fail "dpkg-buildflags gave no hardening flags: $wanted"
python3 - "$build/compile_commands.json" "${flags[@]}" <<'PY'
import json, shlex, sys
commands = json.load(open(sys.argv[1]))
wanted = sys.argv[2:]
bad = [(c["file"], [f for f in wanted if f not in shlex.split(c["command"])]) for c in commands]
bad = [(name, missing) for name, missing in bad if missing]
for name, missing in bad:
    print(f"{name}: lacks {' '.join(missing)}", file=sys.stderr)
sys.exit(1 if bad or not commands else 0)
PY
echo "$programs programs without a relative search path; ${#flags[@]} hardening flags on every file"
