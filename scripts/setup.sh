#!/usr/bin/env bash
# Installs the Debian 12 packages TarnVale builds and tests with, skipping those
# already installed. Works as root and as a user with sudo. With --fuzz it also
# installs clang, whose libFuzzer the fuzz binaries link with.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
  libexpat1-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  fonts-dejavu-core xvfb xauth
  desktop-file-utils man-db groff-base file
)
[ "${1:-}" = "--fuzz" ] && packages+=(clang)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
