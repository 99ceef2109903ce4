#!/usr/bin/env bash
# Renders the icon's PNG sizes from resources/icons/hueloom.svg. The PNGs are kept in the
# repository so that building needs no SVG renderer; run this after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" hueloom.svg -o "hueloom-$size.png"
done
