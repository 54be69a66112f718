#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running Tessarin need, if missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  # lupdate and lrelease (qt6-l10n-tools), Qt6LinguistTools for CMake (qt6-tools-dev, which brings
  # qt6-tools-dev-tools), Qt's own texts in the shipped languages (qt6-translations-l10n).
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libtag1-dev libssl-dev libicu-dev libglib2.0-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev libchromaprint-dev libsqlite3-dev
  # fpcalc and ffmpeg: only the fingerprint benchmark and the scripts that make test recordings run them.
  libchromaprint-tools ffmpeg
  # The Japanese and Chinese pages in the fit test and the screenshots need a CJK font.
  fonts-dejavu-core fonts-wqy-microhei
  clang libclang-rt-14-dev clang-format
  xvfb xauth
  groff-base
  bindfs
  desktop-file-utils appstream dpkg-dev file lintian
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
