#!/usr/bin/env bash
# The program on an X display of its own, 800 x 600 pixels, under openbox, a real window manager
# that draws frames and titles: the splash and the About box tell the window system an empty
# name, and the compact layout's outer height (8500 twips, frame, caption and menu bar included)
# is the real one, so that closing writes MainHeight=8500 with MainLeft=400 and MainTop=100; once
# the user has dragged the window by its title bar, closing writes where it went.
# Each window is found by what it is (the splash asks for no frame, the About box is a dialog
# of the main window's), and each step waits for the state it checks, with deadlines that only a
# fault reaches, also on a busy machine.
# Usage: test_windowmanager.sh PROGRAM. Exits 77 (skipped) where a tool it needs is missing.
set -euo pipefail
program=$1

source "$(dirname "$0")/xdisplay.sh"
needtools Xvfb openbox xdotool xprop xwininfo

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
startdisplay
startopenbox

mkdir -m 700 "$work/runtime"
# start RUN: starts the program, its settings store in $work/RUN; sets prog to its process id.
start() {
  rm -f "$work/pid" "$work/exit"
  (
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/$1" "$program" >"$work/$1.log" 2>&1 &
    echo $! >"$work/pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$work/exit"
  ) &
  pids+=($!)
  waitfor test -s "$work/pid" || fail "the program did not start"
  prog=$(cat "$work/pid")
  pids+=("$prog")
}
# exitprogram: File > Exit from the keyboard, and the program ends normally.
exitprogram() {
  xdotool key ctrl+e
  waitfor test -s "$work/exit" || fail "the program did not end"
  check "the program ends normally" test "$(cat "$work/exit")" -eq 0
}

# The program's windows, shown or not, and what each one is.
windows() { xdotool search --pid "$prog" 2>/dev/null || true; }
viewable() { xwininfo -id "$1" | grep -q IsViewable; }
untitled() { xprop -id "$1" -notype _NET_WM_NAME | grep -qx '_NET_WM_NAME = '; }
# A window that asks for no frame (Motif hints: decorations flag set, no decorations).
frameless() { xprop -id "$1" -notype _MOTIF_WM_HINTS | grep -Eq '= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0,'; }
# A normal window the window manager looks after (menus and tool tips are neither).
managed() { xprop -id "$1" -notype _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL' &&
  xwininfo -id "$1" | grep -q 'Override Redirect State: no'; }
dialogof() { xprop -id "$1" -notype _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' &&
  xprop -id "$1" -notype WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$2")\$"; }
menu() { xprop -id "$1" -notype _NET_WM_WINDOW_TYPE | grep -q 'MENU'; }
findwindow() {  # findwindow TEST [ARGS...]: the first of the program's windows that passes
  local w
  for w in $(windows); do
    if "$@" "$w" 2>/dev/null; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
issplash() { frameless "$1"; }
ismain() { viewable "$1" && managed "$1" && xprop -id "$1" -notype _NET_WM_NAME | grep -qx '_NET_WM_NAME = "Tidewell"'; }
isabout() { viewable "$1" && dialogof "$1" "$main"; }
ismenu() { viewable "$1" && menu "$1"; }

start first
# The splash is made before any other window; the window manager may show it late, or not at
# all before it goes.
waitfor findwindow issplash >/dev/null || fail "no splash window"
splash=$(findwindow issplash)
check "the splash has no name" untitled "$splash"
splashgone() { ! viewable "$splash"; }

waitfor findwindow ismain >/dev/null || fail "no main window"
main=$(findwindow ismain)
waitfor splashgone || fail "the splash stays"
xdotool windowactivate --sync "$main"
mainactive() { test "$(xdotool getactivewindow)" = "$main"; }
waitfor mainactive || fail "the main window does not take the keyboard"
# The outer height the window manager gives it: the client area plus the frame's top and bottom.
extents() { xprop -id "$main" -notype _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ','; }
waitfor test -n "$(extents)" || fail "openbox does not frame the main window"
height=$(xwininfo -id "$main" | sed -n 's/^ *Height: *//p')
read -r fleft _ ftop fbottom < <(extents)
check "the outer height is 8500 twips, 567 pixels ($height + $ftop + $fbottom)" test $((height + ftop + fbottom)) -eq 567

xdotool key alt+h
waitfor findwindow ismenu >/dev/null || fail "the Help menu did not open"
xdotool key a
waitfor findwindow isabout >/dev/null || fail "the About box did not open"
about=$(findwindow isabout)
check "the About box has no name" untitled "$about"
aboutgone() { ! viewable "$about"; }
abouthaskeys() { test "$(xdotool getactivewindow)" = "$about"; }
waitfor abouthaskeys || fail "the About box does not take the keyboard"
xdotool key Return
waitfor aboutgone || fail "the About box did not close"
waitfor mainactive || fail "the main window does not take the keyboard back"

exitprogram
for value in MainLeft=400 MainTop=100 MainHeight=8500; do
  check "closing writes $value" grep -qx "$value" "$work/first/Tidewell.conf"
done

# Started again and dragged by its title bar, it is saved where the user left it.
start second
waitfor findwindow ismain >/dev/null || fail "no main window the second time"
main=$(findwindow ismain)
waitfor test -n "$(extents)" || fail "openbox does not frame the main window the second time"
read -r fleft _ ftop _ < <(extents)
corner() { # the frame's outer corner, x and y
  local x y
  x=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
  echo "$((x - fleft)) $((y - ftop))"
}
waitfor test "$(corner)" = "27 7" || fail "the main window does not stand at 27, 7 but at $(corner)"
# Pressed on the title bar and moved twice: the first motion starts the drag.
xdotool mousemove 200 $((7 + ftop / 2)) mousedown 1
xdotool mousemove 210 $((17 + ftop / 2))
xdotool mousemove 240 $((37 + ftop / 2)) mouseup 1
# openbox handles what it is sent in order: once it has answered a request sent after the drag,
# the drag is done.
desktops() { xprop -root -notype _NET_NUMBER_OF_DESKTOPS | sed -n 's/.*= //p'; }
n=$(desktops)
xdotool set_num_desktops $((n + 1))
waitfor test "$(desktops)" = $((n + 1)) || fail "openbox does not answer"
check "the drag moved the main window" test "$(corner)" != "27 7"
read -r x y < <(corner)
xdotool windowactivate --sync "$main"
waitfor mainactive || fail "the main window does not take the keyboard after the drag"
exitprogram
check "closing writes MainLeft=$((x * 15)) for $x pixels" grep -qx "MainLeft=$((x * 15))" "$work/second/Tidewell.conf"
check "closing writes MainTop=$((y * 15)) for $y pixels" grep -qx "MainTop=$((y * 15))" "$work/second/Tidewell.conf"

if [ "$failed" -ne 0 ]; then
  cat "$work"/*/Tidewell.conf "$work"/*.log || true
  exit 1
fi
