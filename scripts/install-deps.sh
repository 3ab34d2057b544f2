#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the programs and the tests need.
# Does nothing when they are all present already.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev fluidsynth timgm6mb-soundfont
  fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils libx11-dev libxtst-dev desktop-file-utils appstream python3
  libxext-dev   # the shape extension: the real-window test reads her window's shape
  file     # run by CPack's Debian package generator
  trayer   # a tray host for the tray icon's real-window test
  openbox  # a window manager for the real-window tests of where windows open
  xcompmgr # a compositing manager: the desktop mode's test with blended edges
  qt6-wayland weston
  pulseaudio pulseaudio-utils   # a private sound server for the sound-server test and benchmark
  at-spi2-core dbus-daemon python3-pyatspi
  clang libclang-rt-14-dev
  clang-format   # scripts/format.sh
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
