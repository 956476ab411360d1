#!/usr/bin/env bash
# Starts skyvane the way the README does (tools/run.sh) on a private X server,
# presses Enter (the focus is on "Calculate", so it runs with the default
# inputs) and saves the screen as a PNG: tools/screenshot.sh [file.png].
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-skyvane-screenshot.png}")

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target skyvane screen_grab

source tools/gui-services.sh
skyvane_pid=""
cleanup() {
  if [ -n "$skyvane_pid" ]; then kill "$skyvane_pid" 2>/dev/null || true; wait "$skyvane_pid" 2>/dev/null || true; fi
  stop_gui_services
}
trap cleanup EXIT
start_display

bash tools/run.sh &
skyvane_pid=$!
xdotool search --sync --onlyvisible --name '^Skyvane' >/dev/null
sleep 1
xdotool key Return
sleep 1
build/tests/gui/screen_grab "$out"
echo "saved $out"
