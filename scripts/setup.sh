#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages Tidewell needs that are missing, then configures and
# builds into build/. Used by run.sh and test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
