#!/usr/bin/env bash
# Installs what is missing, then: the normal build and every test; the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer; and each
# fuzzer for a bounded time (FUZZ_SECONDS, default 60), side by side.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test

echo "== default build and tests"
scripts/build.sh default
ctest --preset default -j "$(nproc)"

echo "== sanitizer build and tests"
scripts/build.sh asan
ctest --preset asan -j "$(nproc)"

echo "== fuzzers"
scripts/build.sh fuzz
fuzz/run.sh "${FUZZ_SECONDS:-60}"
