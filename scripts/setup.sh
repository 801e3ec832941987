#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, and only those
# that are missing, and makes the German locale that the screen reader's test runs in. Quiet
# when everything is there.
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
    orca speech-dispatcher python3-speechd locales procps
    weston qt6-wayland wl-clipboard
    dpkg-dev file desktop-file-utils lintian appstream
    time
    g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine nsis zip
    nodejs emscripten chromium firefox-esr
)
# npm comes with a Node that is not Debian's (NodeSource's nodejs provides it and conflicts with
# Debian's npm).
command -v npm >/dev/null || packages+=(npm)

# The locale the end-to-end run with Orca speaks in (scripts/e2e-orca.sh).
german=de_DE.UTF-8

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
has_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }

install_missing() {
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]} $german" >&2; exit 1; }
        sudo=(sudo)
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        "${sudo[@]}" apt-get update -qq
        "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
    if ! has_locale; then
        echo "Making the locale $german"
        "${sudo[@]}" sed -i "s/^# *\($german UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$german UTF-8" /etc/locale.gen || echo "$german UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        "${sudo[@]}" locale-gen >/dev/null
    fi
}
if [ ${#missing[@]} -gt 0 ] || ! has_locale; then
    install_missing
fi

# The browser tests' npm packages (puppeteer-core) as the lock file pins them, when they are
# missing or older than the lock file; no package there runs an install script.
web=$(dirname "$0")/web
if [ ! -d "$web/node_modules" ] || [ "$web/package-lock.json" -nt "$web/node_modules" ]; then
    echo "Installing the npm packages of $web"
    npm ci --prefix "$web" --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null
fi
