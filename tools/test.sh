#!/usr/bin/env bash
# Installs what is missing, then builds and tests Skyvane twice: a normal
# optimised build (build/) and one with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize/). Exits non-zero on any failure.
# The GUI tests run on a private X server (Xvfb) and print on a private print
# service (cupsd) with a PDF printer as its default queue; both are started
# here and stopped at the end (tools/gui-services.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

jobs=$(nproc)

source tools/gui-services.sh
trap stop_gui_services EXIT
start_display
start_print_service

run_config() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== normal build"
run_config build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_config build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSKYVANE_SANITIZE=ON -DSKYVANE_BENCHMARKS=OFF
echo "== fuzz targets, 30 s each"
bash tools/fuzz.sh
