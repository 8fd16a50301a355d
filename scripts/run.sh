#!/usr/bin/env bash
# Builds Tidewell and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec ./build/desktop/tidewell "$@"
