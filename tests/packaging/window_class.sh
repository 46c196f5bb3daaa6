#!/usr/bin/env bash
# Starts the program $1 on a virtual X display and reads the WM_CLASS of its
# window, by which docks and overviews find the desktop entry $2 (and so the
# icon): the class must be the entry's StartupWMClass or, without one, the
# entry's name.
set -euo pipefail
program=$1 entry=$2

if [[ -z "${OSCIVANT_ON_DISPLAY:-}" ]]; then
  exec env OSCIVANT_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n "$wanted" ]] || wanted=$(basename "$entry" .desktop)

# The real X11 platform, whatever the test environment asks for.
env -u QT_QPA_PLATFORM "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

# The program's mapped top-level window, found by the process id Qt sets.
window=
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || fail "$program ended before it showed a window"
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -qx "_NET_WM_PID(CARDINAL) = $pid" &&
      xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      window=$id
      break 2
    fi
  done
  sleep 0.1
done
[[ -n "$window" ]] || fail "no window of $program appeared within 10 s"

# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[[ "$class" == "$wanted" ]] ||
  fail "window class '$class' ($(xprop -id "$window" WM_CLASS)) does not match '$wanted' of $(basename "$entry")"
echo "window $window has class '$class', as $(basename "$entry") expects"
