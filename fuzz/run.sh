#!/usr/bin/env bash
# Runs every fuzzer of the fuzz preset for a bounded time on a copy of its
# seed corpus, so the repository is never written. The fuzzers run side by
# side, each on one core. Fails
# when a fuzzer reports a crash, a leak, a hang or a broken property.
#   fuzz/run.sh [seconds per fuzzer, default 60] [extra libFuzzer flags...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=build/fuzz
# The fuzzers are listed once, in fuzz/CMakeLists.txt; the build writes the list.
list=$build/fuzz/fuzzers.txt
[[ -s $list ]] || { echo "error: no $list; build the fuzz preset first" >&2; exit 1; }
mapfile -t targets <"$list"

run_one() {
  local target=$1
  shift
  local fuzzer=$PWD/$build/fuzz/${target}_fuzzer
  local work=$build/fuzz-run/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp fuzz/corpus/$target/* "$work/corpus/"
  # -timeout catches a hang in one input; artifacts stay in the build dir.
  (cd "$work" && "$fuzzer" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix=artifacts/ -print_final_stats=1 "$@" corpus) >"$work/log.txt" 2>&1
}

echo "== ${#targets[@]} fuzzers side by side, ${seconds}s each"
declare -A pids=()
failed=()
for target in "${targets[@]}"; do
  run_one "$target" "$@" &
  pids[$target]=$!
done
for target in "${targets[@]}"; do
  work=$build/fuzz-run/$target
  if wait "${pids[$target]}"; then
    echo "== $target"
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)|^Done' "$work/log.txt" || true
  else
    failed+=("$target")
    echo "error: $target fuzzer failed; log and reproducer in $work" >&2
    tail -n 40 "$work/log.txt" >&2
  fi
done
(( ${#failed[@]} == 0 ))
