#!/usr/bin/env bash
# Runs every fuzzer of the fuzz preset for a bounded time on a copy of its
# seed corpus, so the repository is never written. Fails when a fuzzer
# reports a crash, a leak, a hang or a broken property.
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
for target in "${targets[@]}"; do
  fuzzer=$build/fuzz/${target}_fuzzer
  work=$build/fuzz-run/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp fuzz/corpus/$target/* "$work/corpus/"
  echo "== $target: ${seconds}s"
  # -timeout catches a hang in one input; artifacts stay in the build dir.
  (cd "$work" && "$OLDPWD/$fuzzer" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix=artifacts/ -print_final_stats=1 "$@" corpus) \
      >"$work/log.txt" 2>&1 || {
    echo "error: $target fuzzer failed; log and reproducer in $work" >&2
    tail -n 40 "$work/log.txt" >&2
    exit 1
  }
  grep -E '^(stat::number_of_executed_units|stat::new_units_added)|^Done' "$work/log.txt" || true
done
