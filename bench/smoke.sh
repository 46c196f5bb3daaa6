#!/bin/sh
# Runs a benchmark program or script once, to see that it starts and
# finishes; what it measures is thrown away, since figures come from runs
# made by hand, never from the test run. Its output is shown on failure.
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
"$@" >"$log" 2>&1
status=$?
[ "$status" -eq 0 ] && exit 0
cat "$log"
echo "smoke run failed with status $status: $*"
exit 1
