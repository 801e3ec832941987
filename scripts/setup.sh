#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, and only those
# that are missing. Quiet when everything is there.
set -euo pipefail

packages=(
    g++ make cmake ninja-build git pkg-config
    qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format clang-tidy
    xvfb xdotool xclip x11-utils imagemagick
    tesseract-ocr tesseract-ocr-deu
    fonts-dejavu-core
    dbus-daemon at-spi2-core python3-pyatspi
    weston qt6-wayland wl-clipboard
    dpkg-dev file desktop-file-utils lintian appstream
    time
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
