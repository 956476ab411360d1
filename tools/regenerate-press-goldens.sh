#!/bin/sh
# Regenerates tests/map/presses/*.txt, the expected canvas operations of the
# presses in tests/map/press_table.h, from the current drawing code.
# Usage: tools/regenerate-press-goldens.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" --target map_press_goldens
"$build/tests/map/map_press_goldens" "$root/tests/map/presses"
git -C "$root" --no-pager diff --stat -- tests/map/presses
