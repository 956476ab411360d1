#!/usr/bin/env bash
# Installs what is missing, then builds and tests Skyvane in every
# configuration CI checks, each from its preset (CMakePresets.json):
#   ci        GCC, RelWithDebInfo, warnings as errors (build-ci/), then
#             installed into a scratch folder (desktop entry, AppStream
#             metainfo and Flatpak manifest validated) and packaged as a .deb
#   sanitize  GCC with AddressSanitizer and UndefinedBehaviorSanitizer, Debug
#             (build-sanitize/)
#   clang     clang, Release, warnings as errors (build-clang/)
# Under CI (CI=true) the .deb is also installed with apt-get, run from
# /usr/bin and removed again; elsewhere that step is skipped, as it changes
# the machine (SKYVANE_TEST_PACKAGE=1 asks for it).
# The GUI tests run on a private X server (Xvfb) and print on a private print
# service (cupsd) with a PDF printer as its default queue; both are started
# here and stopped at the end (tools/gui-services.sh). Exits non-zero on any
# failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

jobs=$(nproc)

source tools/gui-services.sh
trap stop_gui_services EXIT
start_display
start_print_service

run_preset() {
  local preset=$1
  shift
  echo "== $preset: configure, build, test"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" "$@"
}

# The installed files a desktop needs, checked in a scratch installation.
check_install() {
  echo "== install into a scratch folder"
  local root
  root=$(mktemp -d /tmp/skyvane-install.XXXXXX)
  DESTDIR="$root" cmake --install build-ci >/dev/null
  local id=io.github.skyvane.Skyvane f
  for f in \
      usr/bin/skyvane \
      usr/share/skyvane/Skyvane.bmp \
      "usr/share/applications/$id.desktop" \
      "usr/share/metainfo/$id.metainfo.xml" \
      "usr/share/icons/hicolor/scalable/apps/$id.svg" \
      "usr/share/icons/hicolor/48x48/apps/$id.png" \
      "usr/share/icons/hicolor/256x256/apps/$id.png" \
      usr/share/man/man1/skyvane.1 \
      usr/share/doc/skyvane/LICENSE; do
    if [ ! -s "$root/$f" ]; then
      echo "check_install: $f is missing" >&2
      return 1
    fi
  done
  desktop-file-validate "$root/usr/share/applications/$id.desktop"
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
  # The Flatpak manifest, read as flatpak-builder reads it (offline), agrees
  # with the desktop entry and asks for the sandbox's least permissions.
  flatpak-builder --show-manifest "packaging/flatpak/$id.yml" >"$root/manifest.json"
  /usr/bin/python3 tools/check-flatpak-manifest.py "$root/manifest.json" \
    "$root/usr/share/applications/$id.desktop"
  grep -q 'skyvane map' "$root/usr/share/man/man1/skyvane.1"
  # The relocated installation reports its version and runs every command
  # line of the README.
  "$root/usr/bin/skyvane" --version
  QT_QPA_PLATFORM=offscreen /usr/bin/python3 tests/readme/check_readme_commands.py \
    "$root/usr/bin/skyvane" README.md
  rm -rf "$root"
}

build_package() {
  echo "== Debian package"
  rm -rf build-ci/packages
  cpack --preset ci >/dev/null
  ls build-ci/packages/skyvane_*.deb
}

# Installs the package as a user would, runs it from /usr/bin, removes it.
check_package() {
  echo "== install, run and remove the package"
  local SUDO="" deb out
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  deb=$(ls "$PWD"/build-ci/packages/skyvane_*.deb)
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$deb"
  out=$(mktemp -d /tmp/skyvane-package.XXXXXX)
  local status=0
  (
    set -e
    [ "$(command -v skyvane)" = /usr/bin/skyvane ]
    /usr/bin/skyvane --version
    env -u DISPLAY /usr/bin/skyvane map --date 2002-08-12 --hour 22.5 --ra 3 --dec 57 \
      --out "$out/x.png"
    [ -s "$out/x.png" ]
    [ -s /usr/share/skyvane/Skyvane.bmp ]
  ) || status=$?
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get remove -y -qq --purge skyvane
  rm -rf "$out"
  if [ -e /usr/bin/skyvane ]; then
    echo "check_package: /usr/bin/skyvane left behind" >&2
    return 1
  fi
  return "$status"
}

run_preset ci
check_install
build_package
if [ "${CI:-}" = true ] || [ "${SKYVANE_TEST_PACKAGE:-}" = 1 ]; then
  check_package
fi

# A test whose process passed every check can still fail here when
# LeakSanitizer's own thread tracer crashes at exit ("LeakSanitizer has
# encountered a fatal error", seen once in a print test while Qt's and
# CUPS's threads end); such a test runs once more. A test that fails twice
# fails the run, and the first failure stays in the log.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_preset sanitize --repeat until-pass:2

run_preset clang

# Further checks run here, after the builds (e.g. the fuzzers).
echo "== fuzz targets, 30 s each"
bash tools/fuzz.sh
