#!/usr/bin/env bash
# Runs test_windowsystem on an X display of its own, 800 x 600 pixels: first without a window
# manager, then under openbox, which frames the windows. Usage: test_windowsystem.sh PROGRAM.
# Exits 77 (skipped) where Xvfb or openbox is missing.
set -euo pipefail
program=$1

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done
  exit 1
}
# waitfor SECONDS COMMAND...: until the command succeeds; false when the time runs out.
waitfor() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Xvfb chooses a free display number itself and writes it down once it accepts clients; it keeps
# running as it is when a client leaves (without -noreset it resets, and refuses clients meanwhile).
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
waitfor 60 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

echo "==== without a window manager"
"$program" "${@:2}" || fail "without a window manager"

XDG_CONFIG_HOME="$work/wmconfig" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wmrunning() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
waitfor 60 wmrunning || fail "openbox did not start"

echo "==== under openbox"
"$program" "${@:2}" || fail "under openbox"
