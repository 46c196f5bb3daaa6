#!/usr/bin/env bash
# Installs what is missing to build and start the window, builds the window
# and oscivant-chart (no tests), and starts the window. ./test.sh builds and
# runs everything else.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
scripts/build.sh run
program=build/run/app/oscivant
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: DISPLAY and WAYLAND_DISPLAY are unset. Built $program and build/run/cli/oscivant-chart; start the window from a desktop session." >&2
  exit 1
fi
exec "$program" "$@"
