#!/usr/bin/env bash
# Renders the hand-drawn SVG pictures in svg/ to the PNG files that tidewell.qrc compiles in
# (the Qt build here has no SVG image plugin). Needs ImageMagick with its SVG delegate.
set -euo pipefail
cd "$(dirname "$0")"
for f in svg/*.svg; do
  name=$(basename "$f" .svg)
  convert -background none "$f" "PNG32:$name.png"
done
