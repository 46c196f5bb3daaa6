#!/usr/bin/env bash
# oscivant-chart finds its drawing module only where it belongs beside the
# program (the program's own folder as the kernel names it, not the current
# folder, not a library path), and one it cannot use (missing, damaged, of
# another release, no module at all) ends a picture with exit 3, one line
# on standard error and nothing written, while the documents that draw
# nothing still work. $1 the program, $2 its module, $3 a module of another
# release, $4 a shared object that is no module.
set -euo pipefail
program=$1 module=$2 foreign=$3 unrelated=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Where the module lies relative to the program's folder, as the build has it.
relative=$(realpath --relative-to="$(dirname "$(realpath "$program")")" "$(realpath "$module")")
tree=$scratch/tree
mkdir -p "$tree/bin" "$(dirname "$tree/bin/$relative")"
cp "$program" "$tree/bin/oscivant-chart"
place=$(realpath -m "$tree/bin/$relative")
dates=(--you 12/05/1990 --them 13/05/1990 --today 2025-03-15)

# Runs the copied program with a PNG asked for; expects exit 3, no output,
# no PNG, and the one line matching $1 (an extended regular expression).
refused_with() {
  local pattern=$1
  shift
  local status=0
  "$@" "${dates[@]}" --png "$scratch/chart.png" >"$scratch/out" 2>"$scratch/err" || status=$?
  [[ $status -eq 3 ]] || fail "exit $status, not 3: $(cat "$scratch/err")"
  [[ ! -s "$scratch/out" ]] || fail "standard output not empty: $(cat "$scratch/out")"
  [[ ! -e "$scratch/chart.png" ]] || fail "a PNG was written"
  [[ $(wc -l <"$scratch/err") -eq 1 ]] || fail "not one line: $(cat "$scratch/err")"
  grep -qE "^oscivant-chart: $pattern\$" "$scratch/err" || fail "message: $(cat "$scratch/err")"
  # The text report needs no module.
  "$@" "${dates[@]}" --json >/dev/null || fail "--json failed without a usable module"
}

# Missing, even with a module in the current folder's ../lib and on the
# library path: neither is looked at.
mkdir -p "$scratch/cwd/bin" "$(dirname "$scratch/cwd/bin/$relative")"
cp "$module" "$scratch/cwd/bin/$relative"
cp "$module" "$scratch/cwd/bin/"
(cd "$scratch/cwd/bin" &&
  LD_LIBRARY_PATH=$scratch/cwd/bin refused_with \
    "cannot load the drawing module: $place: No such file or directory" \
    "$tree/bin/oscivant-chart")

# Damaged: not an object file, empty, or a real one cut short anywhere
# (before, a cut one was mapped and killed the program with SIGBUS).
echo "not a module" >"$place"
refused_with "cannot load the drawing module: $place: not a shared object" "$tree/bin/oscivant-chart"
: >"$place"
refused_with "cannot load the drawing module: $place: not a shared object" "$tree/bin/oscivant-chart"
size=$(stat -c %s "$module")
for cut in 100 2048 $((size / 2)) $((size - 1)); do
  head -c "$cut" "$module" >"$place"
  refused_with "cannot load the drawing module: $place: (the file is cut short|not a shared object)" \
    "$tree/bin/oscivant-chart"
done

# Loadable, but not this build's module.
for other in "$foreign" "$unrelated"; do
  cp "$other" "$place"
  refused_with "the drawing module $place is damaged or belongs to another build" \
    "$tree/bin/oscivant-chart"
done

# A folder name with a newline cannot split the message.
odd=$scratch/odd$'\n'tree
mkdir -p "$odd/bin"
cp "$program" "$odd/bin/oscivant-chart"
status=0
"$odd/bin/oscivant-chart" "${dates[@]}" --svg "$scratch/chart.svg" >/dev/null 2>"$scratch/err" || status=$?
[[ $status -eq 3 && $(wc -l <"$scratch/err") -eq 1 ]] || fail "exit $status, message: $(cat "$scratch/err")"
grep -qF 'odd\ntree' "$scratch/err" || fail "the newline is not shown escaped: $(cat "$scratch/err")"

# The real module: the copied tree draws, also when started through a
# symlink from another folder.
cp "$module" "$place"
ln -s "$tree/bin/oscivant-chart" "$scratch/link"
for started in "$tree/bin/oscivant-chart" "$scratch/link"; do
  rm -f "$scratch/chart.png"
  (cd / && "$started" "${dates[@]}" --png "$scratch/chart.png" >/dev/null) ||
    fail "$started drew nothing"
  [[ $(head -c 8 "$scratch/chart.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "$started wrote no PNG"
done
echo "module found beside the program only; unusable ones refused with exit 3"
