#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh default
program=build/default/app/oscivant
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: DISPLAY and WAYLAND_DISPLAY are unset. Built $program; start it from a desktop session." >&2
  exit 1
fi
exec "$program" "$@"
