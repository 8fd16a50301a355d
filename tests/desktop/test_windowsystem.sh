#!/usr/bin/env bash
# Runs test_windowsystem on an X display of its own, 800 x 600 pixels: first without a window
# manager, then under openbox, which frames the windows. Usage: test_windowsystem.sh PROGRAM.
# Exits 77 (skipped) where Xvfb or openbox is missing.
set -euo pipefail
program=$1

source "$(dirname "$0")/xdisplay.sh"
needtools Xvfb openbox xprop
startdisplay
export QT_QPA_PLATFORM=xcb

echo "==== without a window manager"
"$program" "${@:2}" || fail "without a window manager"

startopenbox

echo "==== under openbox"
"$program" "${@:2}" || fail "under openbox"
