#!/usr/bin/env bash
# The program on an X display of its own, 800 x 600 pixels, under openbox, a real window manager
# that draws frames and titles: the splash and the About box tell the window system an empty
# name, and the compact layout's outer height (8500 twips, frame, caption and menu bar included)
# is the real one, so that closing writes MainHeight=8500 with MainLeft=400 and MainTop=100.
# Usage: test_windowmanager.sh PROGRAM. Exits 77 (skipped) where a tool it needs is missing.
set -euo pipefail
program=$1

for tool in Xvfb openbox xdotool xprop xwininfo; do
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

failed=0
check() {  # check WHAT CONDITION...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failed=$((failed + 1))
  fi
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
fail() {
  echo "FAILED: $*"
  for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done
  exit 1
}

# Xvfb chooses a free display number itself and writes it down once it accepts clients; it keeps
# running as it is when a client leaves (without -noreset it resets, and refuses clients meanwhile).
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
waitfor 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

XDG_CONFIG_HOME="$work/wmconfig" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wmrunning() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
waitfor 20 wmrunning || fail "openbox did not start"

mkdir -m 700 "$work/runtime"
(
  XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" "$program" >"$work/program.log" 2>&1 &
  echo $! >"$work/pid"
  status=0
  wait $! || status=$?
  echo "$status" >"$work/exit"
) &
pids+=($!)
waitfor 10 test -s "$work/pid" || fail "the program did not start"
prog=$(cat "$work/pid")
pids+=("$prog")

visible() { xdotool search --onlyvisible --pid "$prog" | head -n1; }
untitled() { xprop -id "$1" -notype _NET_WM_NAME | grep -qx '_NET_WM_NAME = '; }
# The main window: the visible window of the program whose name is the program's title.
mainwindow() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$prog"); do
    if xprop -id "$w" -notype _NET_WM_NAME | grep -qx '_NET_WM_NAME = "Tidewell"'; then
      echo "$w"
      return 0
    fi
  done
  return 1
}

waitfor 20 visible >/dev/null || fail "no splash window"
splash=$(visible)
check "the splash has no name" untitled "$splash"
splashgone() { ! xwininfo -id "$splash" | grep -q IsViewable; }
waitfor 20 splashgone || fail "the splash stays"

waitfor 20 mainwindow >/dev/null || fail "no main window"
main=$(mainwindow)
xdotool windowactivate --sync "$main"
# The outer height the window manager gives it: the client area plus the frame's top and bottom.
height=$(xwininfo -id "$main" | sed -n 's/^ *Height: *//p')
read -r _ _ ftop fbottom < <(xprop -id "$main" -notype _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
check "the outer height is 8500 twips, 567 pixels ($height + $ftop + $fbottom)" test $((height + ftop + fbottom)) -eq 567

xdotool key alt+h
sleep 0.5
xdotool key a
othershows() { test "$(xdotool getactivewindow)" != "$main"; }
waitfor 10 othershows || fail "the About box did not open"
about=$(xdotool getactivewindow)
check "the About box has no name" untitled "$about"
xdotool key Return
mainactive() { test "$(xdotool getactivewindow)" = "$main"; }
waitfor 10 mainactive || fail "the About box did not close"

xdotool key ctrl+e
waitfor 20 test -s "$work/exit" || fail "the program did not end"
check "the program ends normally" test "$(cat "$work/exit")" -eq 0
settings="$work/config/Tidewell.conf"
for value in MainLeft=400 MainTop=100 MainHeight=8500; do
  check "closing writes $value" grep -qx "$value" "$settings"
done

if [ "$failed" -ne 0 ]; then
  cat "$settings" "$work/program.log" || true
  exit 1
fi
