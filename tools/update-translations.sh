#!/usr/bin/env bash
# Refreshes the catalogues translations/skyvane_*.ts from the sources: lupdate
# adds every new text shown to people as an unfinished entry (and marks texts
# gone from the code as vanished), keeping the translations already made.
# Then translate the new entries (Qt Linguist, or by hand in the XML) and
# build: lrelease compiles the catalogues into the program.
#   tools/update-translations.sh [BUILD_DIR]   (default: build-dev)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-dev}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake --preset dev
fi
cmake --build "$build_dir" --target update_translations
# What is left to translate, per language.
for ts in translations/skyvane_*.ts; do
  printf '%s: %s unfinished\n' "$ts" "$(grep -c 'type="unfinished"' "$ts" || true)"
done
