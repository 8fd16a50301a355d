#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages Tidewell needs that are missing, then configures and
# builds into build/. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

# xvfb, openbox, xdotool and x11-utils run the program under a real window manager in a test.
packages=(g++ make cmake pkg-config qt6-base-dev qt6-charts-dev libgl-dev libxkbcommon-dev libxcb1-dev libgif-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool x11-utils fonts-liberation
          fonts-freefont-ttf)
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

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
