#!/usr/bin/env bash
# Builds Tidewell and runs every test. The Qt tests run headless (offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build
ctest --output-on-failure -j"$(nproc)"
