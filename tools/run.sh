#!/usr/bin/env bash
# Installs what is missing, builds Skyvane and starts it with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target skyvane
# The windows' "Clear" reads Skyvane.bmp from the working directory: they run
# in resources/, beside the shipped copy. Sub-commands run from the top folder.
if [ $# -eq 0 ]; then cd resources; exec ../build/app/skyvane; fi
exec build/app/skyvane "$@"
