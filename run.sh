#!/usr/bin/env bash
# Installs what is missing to build and start the window, builds only the
# window program, and starts it. ./test.sh builds and runs everything else.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
scripts/build.sh run
program=build/run/app/oscivant
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: DISPLAY and WAYLAND_DISPLAY are unset. Built $program; start it from a desktop session." >&2
  exit 1
fi
exec "$program" "$@"
