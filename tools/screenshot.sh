#!/usr/bin/env bash
# Starts skyvane as tools/run.sh does on a private X server, presses Enter
# (the focus is on "Calculate", so it runs with the default inputs) and saves
# the main window as a PNG: tools/screenshot.sh [file.png].
# SKYVANE_BUILD_DIR picks the build folder (default: build, configured as
# tools/run.sh does it).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-skyvane-screenshot.png}")
build=${SKYVANE_BUILD_DIR:-build}

bash tools/install-deps.sh
if [ "$build" = build ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target skyvane screen_grab
skyvane=$PWD/$build/app/skyvane

source tools/gui-services.sh
skyvane_pid=""
cleanup() {
  if [ -n "$skyvane_pid" ]; then kill "$skyvane_pid" 2>/dev/null || true; wait "$skyvane_pid" 2>/dev/null || true; fi
  stop_gui_services
}
trap cleanup EXIT
start_display

# The windows run in resources/, beside the shipped Skyvane.bmp (tools/run.sh).
(cd resources && exec "$skyvane") &
skyvane_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Skyvane' | head -1)
sleep 1
xdotool key Return
sleep 1
# The window alone (no window manager, so no frame).
eval "$(xdotool getwindowgeometry --shell "$window")"
"$build/tests/gui/screen_grab" "$out" "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "saved $out"
