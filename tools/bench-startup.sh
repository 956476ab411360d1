#!/usr/bin/env bash
# Start-up of skyvane to its first painted main window, as a whole process on a
# private X server, side by side with a minimal Qt window of the same size
# (bench/minimal_window.cpp) in the same run. Both end right after their first
# paint (SKYVANE_EXIT_AFTER_FIRST_PAINT=1). Prints the median wall time and
# median peak resident memory of each over the runs, alternating the two.
# Usage: tools/bench-startup.sh [runs]   (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}

bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYVANE_BENCHMARKS=ON >/dev/null
cmake --build build -j2 --target skyvane minimal_window

source tools/gui-services.sh
trap stop_gui_services EXIT
start_display
export SKYVANE_EXIT_AFTER_FIRST_PAINT=1

work=$(mktemp -d)
trap 'stop_gui_services; rm -rf "$work"' EXIT

# One run: appends "milliseconds peak-KiB" to the file $1.
measure() {
  local log=$1; shift
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) $(cat "$work/rss")" >>"$log"
}

median() {  # column $2 of file $1
  sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

skyvane=$PWD/build/app/skyvane
minimal=$PWD/build/bench/minimal_window
# Warm the caches (fonts, libraries) before measuring.
for _ in 1 2 3; do
  measure "$work/warm" "$minimal"
  (cd resources && measure "$work/warm" "$skyvane")
done
for _ in $(seq 1 "$runs"); do
  measure "$work/minimal" "$minimal"
  (cd resources && measure "$work/skyvane" "$skyvane")
done

ms_s=$(median "$work/skyvane" 1); ms_m=$(median "$work/minimal" 1)
kb_s=$(median "$work/skyvane" 2); kb_m=$(median "$work/minimal" 2)
echo "runs: $runs each, medians"
echo "start-up to first paint: skyvane ${ms_s} ms, minimal window ${ms_m} ms," \
  "ratio $(awk -v a="$ms_s" -v b="$ms_m" 'BEGIN { printf "%.2f", a / b }')"
echo "peak memory: skyvane ${kb_s} KiB, minimal window ${kb_m} KiB," \
  "difference $(awk -v a="$kb_s" -v b="$kb_m" 'BEGIN { printf "%.1f", (a - b) / 1024 }') MiB"
