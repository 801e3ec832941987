#!/usr/bin/env bash
# End-to-end run through the desktop's accessibility bus, as a screen-reader user plays: on a
# private X server and a private D-Bus session with the AT-SPI bus, the program runs with Qt's
# accessibility on, and a reader (tests/e2e/screenreader/play_by_ear.py, on the system's
# python3-pyatspi) deals with Space, reads the piles, the table and the text box, has a bonus
# card refused, places both bonus cards with the digit keys and reads every notice, keyboard
# only.
#
#   e2e-screenreader.sh --program PATH --checker PATH --draw-pictures PATH
#                       [--seed N] [--screenshot FILE] [--keep DIR]
#
# --seed chooses the deals (QUENDELHOF_SEED, which only a test build reads): the default's first
# table has a pile at 17, which refuses the 2 at once. Any other table works too; one where no
# pile can refuse a card is dealt again.
#
# A missing tool is a failure, not a skip: scripts/setup.sh installs all of them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/a11ybus.sh"

reader=$here/../tests/e2e/screenreader/play_by_ear.py
python=/usr/bin/python3 # the system's Python, which has python3-pyatspi

if [ "${1:-}" != --in-session ]; then
    missing=()
    for tool in Xvfb xdotool xwininfo import convert dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ -x "$A11Y_BUS_LAUNCHER" ] || missing+=("$A11Y_BUS_LAUNCHER (at-spi2-core)")
    [ -x "$python" ] || missing+=("$python")
    if [ -x "$python" ] && ! "$python" -c 'import pyatspi' 2>/dev/null; then
        missing+=("pyatspi for $python (python3-pyatspi)")
    fi
    source "$here/lib/require.sh"
    ((${#missing[@]} == 0)) || require_or_skip e2e-screenreader "missing ${missing[*]}"
    # A private session bus, so that the run neither sees nor disturbs a desktop's own.
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$@"
fi
shift

program= checker= draw= screenshot= keep= seed=4
while (($#)); do
    case $1 in
    --program) program=$(realpath "$2") ;;
    --checker) checker=$(realpath "$2") ;;
    --draw-pictures) draw=$2 ;;
    --screenshot) screenshot=$2 ;;
    --seed) seed=$2 ;;
    --keep) keep=$2 ;;
    *) xs_fail "unknown argument $1" ;;
    esac
    shift 2
done
[ -x "$program" ] || xs_fail "no program at '$program'"
[ -x "$checker" ] || xs_fail "no window-checker at '$checker'"
[ -x "$draw" ] || xs_fail "no draw-pictures at '$draw'"

tmp=$(mktemp -d)
finish() {
    local status=$?
    xs_stop_all
    a11y_stop_bus
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

workdir=$tmp/pictures
xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"

xs_start_xvfb 800x600 "$tmp"
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
a11y_start_bus "$tmp"

xs_start_program "$workdir" "$tmp/program.log" \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUENDELHOF_SEED="$seed" "$program"
xs_find_main Quendelhof
read -r wx wy ww wh <<<"$(xs_geometry "$XS_MAIN")"
# No window manager: it would give the new window the keyboard; from here on only keys.
xs_focus "$XS_MAIN"

"$python" -B "$reader" --pid "$XS_PID" --pictures "$workdir" --checker "$checker" \
    --window "$wx,$wy,$ww,$wh" --shots "$tmp" ||
    xs_fail "the screen reader's run failed"
xs_program_alive || xs_fail "the program ended"

if [ -n "$screenshot" ]; then
    xs_screenshot "$tmp/end.png"
    convert "$tmp/end.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$screenshot"
fi
echo "e2e-screenreader passed"
