#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages Tidewell's build and tests need that are missing,
# together with any further packages named on the command line. Used by setup.sh and check.sh.
set -euo pipefail

# xvfb, openbox, xdotool and x11-utils run the program under a real window manager in a test.
packages=(g++ make cmake pkg-config qt6-base-dev qt6-charts-dev libgl-dev libxkbcommon-dev libxcb1-dev libgif-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool x11-utils fonts-liberation
          fonts-freefont-ttf "$@")
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
