#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (once), then builds.
# Beside the build tools: the interface font the layout is measured with, a
# standard icon theme for the picture buttons, and the desktop's opener.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev libjpeg-dev libturbojpeg0-dev zlib1g-dev libsodium-dev libxcb1-dev
  libminizip-dev libcurl4-openssl-dev libfreexl-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3
  python3-aiosmtpd python3-pyftpdlib python3-openssl openssl curl vsftpd
  fonts-dejavu-core adwaita-icon-theme xdg-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
build="$here/build"
configure=(cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ -n "${CI:-}" ] && [ "${CI}" != false ]; then
  # Warnings are errors in CI, even in a build folder configured before.
  "${configure[@]}" -DOSTREL_WERROR=ON
elif [ ! -f "$build/build.ninja" ]; then
  "${configure[@]}"
fi
cmake --build "$build" -j"$(nproc)"
