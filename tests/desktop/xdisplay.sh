# What the tests on an X display of their own share, sourced by them: the tools they need (77,
# skipped, where one is missing), a work folder and the processes they start, both gone at the end,
# waiting for a state with a deadline only a fault reaches, failing with the logs, and the display
# itself, 800 x 600 pixels, with openbox when asked for.

# needtools TOOL...: skips the test where one of them is missing.
needtools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipped: $tool is not installed"
      exit 77
    fi
  done
}

deadline=60 # seconds
work=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# waitfor COMMAND...: until the command succeeds; false when the deadline passes.
waitfor() {
  local i tenths=$((deadline * 10))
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

# startdisplay: Xvfb on a free display, which DISPLAY then names. Xvfb chooses the number itself
# and writes it down once it accepts clients; it keeps running as it is when a client leaves
# (without -noreset it resets, and refuses clients meanwhile).
startdisplay() {
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  waitfor test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
}
# startopenbox: the window manager on that display, once it manages windows.
startopenbox() {
  XDG_CONFIG_HOME="$work/wmconfig" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  waitfor wmrunning || fail "openbox did not start"
}
wmrunning() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
