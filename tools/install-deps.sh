#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the program need and is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-serialport-dev qt6-translations-l10n qt6-qpa-plugins libgl-dev
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-liberation
  clang libclang-rt-dev
  libcups2-dev cups printer-driver-cups-pdf poppler-utils
  dpkg-dev librsvg2-bin lintian desktop-file-utils appstream xdotool
  shared-mime-info xdg-utils libfile-mimeinfo-perl
)
if [ "${DVX_EXTRA_PACKAGES:-}" ]; then read -r -a extra <<<"$DVX_EXTRA_PACKAGES"; packages+=("${extra[@]}"); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
