#!/usr/bin/env bash
# Runs a Windows program under wine in a prefix of the build's own, as CMake's cross-compiling
# emulator (ctest, gtest discovery) and the Windows scripts do:
#
#   wine-run.sh --prefix DIR [--dpi N] PROGRAM.exe [ARGS...]
#
# The prefix is made once, under a lock: wine's own setup, then the fonts of Debian's wine
# copied into its Fonts folder (only then is "MS Sans Serif" the real font, not a substitute),
# and the screen's dots per inch (LogPixels, 96 unless --dpi says otherwise). Its windows live
# on a virtual desktop of wine's own, one X window, as they would on Windows: on a bare X
# server without a window manager wine would wait two seconds for one each time a window
# closes. Without DISPLAY the program runs on a private Xvfb that ends with it.
#
# One program at a time per prefix: wine keeps one server per prefix, and its windows share one
# desktop, whose foreground window is where keys go. The lock makes sure of it; ctest also runs
# the wine tests one after another (RESOURCE_LOCK), so that their time limits count no waiting.
# The exit status is the program's.
set -euo pipefail

prefix= dpi=96
while (($#)); do
    case $1 in
    --prefix) prefix=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
    esac
done
(($#)) || { echo "usage: wine-run.sh --prefix DIR [--dpi N] PROGRAM.exe [ARGS...]" >&2; exit 2; }
[ -n "$prefix" ] || { echo "wine-run.sh: no --prefix" >&2; exit 2; }
for tool in wine wineserver; do
    command -v "$tool" >/dev/null || { echo "wine-run.sh: $tool is missing (make setup)" >&2; exit 1; }
done

source "$(dirname "${BASH_SOURCE[0]}")/lib/wine.sh"
export WINEPREFIX=$prefix
# German texts stay UTF-8 on the console of the tests.
export LANG=${LANG:-C.UTF-8}
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9

xvfb_pid=
finish() {
    # The server goes with the program, so that the next run starts on a display of its own.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap finish EXIT

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "wine-run.sh: Xvfb is missing (make setup)" >&2; exit 1; }
    displayfile=$(mktemp)
    Xvfb -displayfd 8 -screen 0 "$((1280 * dpi / 96))x$((1024 * dpi / 96))x24" -nolisten tcp -noreset 8>"$displayfile" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$displayfile" ] && break
        sleep 0.02
    done
    [ -s "$displayfile" ] || { echo "wine-run.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$(tr -dc '0-9' <"$displayfile")"
    rm -f "$displayfile"
fi

# The prefix once, with its windows on a virtual desktop of its own; the dots per inch as the
# test or program wants them, the desktop growing with them so that the window fits at its place.
wine_prepare "$prefix"
if [ ! -f "$prefix/.quendelhof-desktop" ]; then
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wineserver -w
    touch "$prefix/.quendelhof-desktop"
fi
if [ "$(cat "$prefix/.quendelhof-dpi" 2>/dev/null)" != "$dpi" ]; then
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
        /d "$((1280 * dpi / 96))x$((1024 * dpi / 96))" /f >/dev/null 2>&1
fi
wine_set_dpi "$dpi"

status=0
wine "$@" || status=$?
exit "$status"
