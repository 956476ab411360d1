#!/usr/bin/env bash
# Installs every Debian package that building, running, testing and packaging
# Skyvane needs.
# Idempotent: packages already present are skipped, so a second run is quick.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6printsupport6 qt6-svg-dev
  libqt6network6
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils
  fonts-liberation fontconfig
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils libcups2-dev
  xdotool time optipng pngquant man-db zsh
  liberfa-dev python3-ephem python3-icalendar python3-erfa python3-numpy
  libwebp-dev webp zlib1g-dev python3-pil python3-colorspacious
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream flatpak-builder help2man librsvg2-bin dpkg-dev file
  libsqlite3-dev sqlite3 nlohmann-json3-dev locales
  libtiff-dev libgeotiff-dev libeccodes-dev libeccodes-tools
  iso-codes hyperfine
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -ne 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The observation log's tests read and write its files under a German locale
# (decimal comma) too.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  $SUDO locale-gen >/dev/null
fi
