#!/usr/bin/env bash
# Installs what is missing, builds Skyvane and starts it with any arguments given.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target skyvane
exec build/app/skyvane "$@"
