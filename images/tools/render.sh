#!/usr/bin/env bash
# Regenerates the artwork: SVG drawings from make_svg.py, then PNGs at 1x and 2x (name@2x.png,
# which Qt picks on high-DPI screens). Run after changing a drawing; the results are committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
images="$here/.."
build="${TMPDIR:-/tmp}/tarvik-render-svg"
python3 "$here/make_svg.py"
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
export QT_QPA_PLATFORM=offscreen
for svg in "$images"/src/*.svg; do
    name=$(basename "$svg" .svg)
    case "$name" in
        key_*) size=30 ;;
        *ball) size=20 ;;
        tarvikrc) size=32 ;;
        act_*) size=24 ;;
        *) continue ;;
    esac
    "$build/render_svg" "$svg" "$images/$name.png" $size $size 2>/dev/null
    "$build/render_svg" "$svg" "$images/$name@2x.png" $((size * 2)) $((size * 2)) 2>/dev/null
done
# The menu icon of an installation, in the hicolor sizes (the SVG itself is installed as well).
for size in 16 22 24 32 48 64 128 256; do
    "$build/render_svg" "$images/src/tarvikrc.svg" "$images/../packaging/icons/tarvikrc-$size.png" \
        $size $size 2>/dev/null
done
echo "artwork written to $images and packaging/icons"
