#!/usr/bin/env bash
# End-to-end run through the desktop's accessibility bus, as a screen-reader user plays: on a
# private X server and a private D-Bus session with the AT-SPI bus, the program runs with Qt's
# accessibility on, and a reader (tests/e2e/screenreader/play_by_ear.py, on the system's
# python3-pyatspi) deals with Space, reads the piles, the table and the text box, places both
# bonus cards with the digit keys and reads every notice, keyboard only.
#
#   e2e-screenreader.sh --program PATH --checker PATH --draw-pictures PATH
#                       [--screenshot FILE] [--keep DIR]
#
# A missing tool is a failure, not a skip: scripts/setup.sh installs all of them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"

reader=$here/../tests/e2e/screenreader/play_by_ear.py
python=/usr/bin/python3 # the system's Python, which has python3-pyatspi
bus_launcher=/usr/libexec/at-spi-bus-launcher

if [ "${1:-}" != --in-session ]; then
    missing=()
    for tool in Xvfb xdotool xwininfo import convert dbus-run-session dbus-send; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ -x "$bus_launcher" ] || missing+=("$bus_launcher (at-spi2-core)")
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

program= checker= draw= screenshot= keep=
while (($#)); do
    case $1 in
    --program) program=$(realpath "$2") ;;
    --checker) checker=$(realpath "$2") ;;
    --draw-pictures) draw=$2 ;;
    --screenshot) screenshot=$2 ;;
    --keep) keep=$2 ;;
    *) xs_fail "unknown argument $1" ;;
    esac
    shift 2
done
[ -x "$program" ] || xs_fail "no program at '$program'"
[ -x "$checker" ] || xs_fail "no window-checker at '$checker'"
[ -x "$draw" ] || xs_fail "no draw-pictures at '$draw'"

tmp=$(mktemp -d)
launcher_pid=
# The bus launcher starts a bus of its own, which starts the registry: end all of them.
stop_tree() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        stop_tree "$child"
    done
    kill "$1" 2>/dev/null || true
}
finish() {
    local status=$?
    xs_stop_all
    [ -n "$launcher_pid" ] && stop_tree "$launcher_pid"
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

workdir=$tmp/pictures
xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"

xs_start_xvfb 800x600 "$tmp"
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
"$bus_launcher" --launch-immediately </dev/null >"$tmp/atspi.log" 2>&1 &
launcher_pid=$!
bus_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
xs_poll 10 bus_is_up || {
    cat "$tmp/atspi.log" >&2
    xs_fail "the accessibility bus did not come up"
}

xs_start_program "$workdir" "$tmp/program.log" \
    env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
xs_find_main Quendelhof
read -r wx wy ww wh <<<"$(xs_geometry "$XS_MAIN")"
# No window manager: it would give the new window the keyboard; from here on only keys.
xs_focus "$XS_MAIN"

"$python" "$reader" --pid "$XS_PID" --pictures "$workdir" --checker "$checker" \
    --window "$wx,$wy,$ww,$wh" --shots "$tmp" ||
    xs_fail "the screen reader's run failed"
xs_program_alive || xs_fail "the program ended"

if [ -n "$screenshot" ]; then
    xs_screenshot "$tmp/end.png"
    convert "$tmp/end.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$screenshot"
fi
echo "e2e-screenreader passed"
