#!/usr/bin/env bash
# End-to-end run on headless Weston (Debian's reference Wayland compositor, drawing with its
# pixman renderer), as in a Wayland session without X: the program picks Qt's Wayland platform
# by itself; its app id is the name of its desktop entry; it draws the pictures as on X11; and a
# deal made through the accessibility bus while the window is not the active one (headless
# Weston has no seat, so no window ever is) brings up a notice that names the main window as its
# parent and lies above it. The notice is closed, and the table read, through the bus as well
# (tests/e2e/screenreader/act_unfocused.py). The clicks, keys and clipboard of a whole table are
# the nested run's: e2e.sh --platform wayland.
#
#   e2e-wayland.sh --program PATH --checker PATH --draw-pictures PATH --desktop-entry FILE
#                  [--keep DIR]
#
# A missing tool fails the run (see scripts/lib/require.sh).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/weston.sh"
source "$here/lib/a11ybus.sh"

actor=$here/../tests/e2e/screenreader/act_unfocused.py
python=/usr/bin/python3 # the system's Python, which has python3-pyatspi

if [ "${1:-}" != --in-session ]; then
    source "$here/lib/require.sh"
    require_tools e2e-wayland weston weston-debug weston-screenshooter dbus-run-session dbus-send
    missing=()
    [ -x "$A11Y_BUS_LAUNCHER" ] || missing+=("$A11Y_BUS_LAUNCHER (at-spi2-core)")
    if ! [ -x "$python" ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
        missing+=("pyatspi for $python (python3-pyatspi)")
    fi
    compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
        missing+=("Qt's Wayland plugin (qt6-wayland)")
    ((${#missing[@]} == 0)) || require_or_skip e2e-wayland "missing ${missing[*]}"
    # A private session bus, so that the run neither sees nor disturbs a desktop's own.
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$@"
fi
shift

program= checker= draw= entry= keep=
while (($#)); do
    case $1 in
    --program) program=$(realpath "$2") ;;
    --checker) checker=$(realpath "$2") ;;
    --draw-pictures) draw=$2 ;;
    --desktop-entry) entry=$2 ;;
    --keep) keep=$2 ;;
    *) xs_fail "unknown argument $1" ;;
    esac
    shift 2
done
[ -x "$program" ] || xs_fail "no program at '$program'"
[ -x "$checker" ] || xs_fail "no window-checker at '$checker'"
[ -x "$draw" ] || xs_fail "no draw-pictures at '$draw'"
[ -f "$entry" ] || xs_fail "no desktop entry at '$entry'"

tmp=$(mktemp -d)
finish() {
    local status=$?
    xs_stop_program
    ws_stop_weston
    a11y_stop_bus
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

workdir=$tmp/pictures
xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"

# Wayland only: nothing reaches an X server.
unset DISPLAY
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
ws_start_weston "$tmp" headless-backend.so --width=1024 --height=768

a11y_start_bus "$tmp"

# As a Wayland session starts it: Qt picks its platform itself.
xs_start_program "$workdir" "$tmp/program.log" \
    env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
xs_find_main Quendelhof
if grep -q 'Could not find the Qt platform plugin' "$tmp/program.log"; then
    xs_fail "Qt did not find the platform plugin it wanted: $(grep -m 1 'Could not find' "$tmp/program.log")"
fi

# The app id pairs the window with its desktop entry, and so with the entry's name and icon.
read -r _ _ _ _ _ _ _ _ _ _ _ app_id _ <<<"$(ws_window "$XS_MAIN")"
expected_id=$(basename "$entry" .desktop)
xs_log "app id $app_id, desktop entry $expected_id.desktop"
[ "$app_id" = "$expected_id" ] || xs_fail "the app id is '$app_id', the desktop entry is $expected_id.desktop"

read -r wx wy ww wh <<<"$(xs_geometry "$XS_MAIN")"
window="$wx,$wy,$ww,$wh"
xs_log "window $XS_MAIN at $window"
if xs_notice_once; then
    xs_fail "a message box is open at start"
fi
check_screen() { "$checker" --pictures "$workdir" --window "$window" "$@"; }
started() {
    ws_screenshot "$tmp/start.png"
    check_screen start "$tmp/start.png" 2>"$tmp/start.log"
}
if ! xs_poll 10 started; then
    cat "$tmp/start.log" >&2
    xs_fail "the window at start does not show the pictures"
fi

# -B: the run leaves no compiled Python in the source tree.
act() { "$python" -B "$actor" --pid "$XS_PID" "$@"; }

# The deal, by the button's action; the window is not active, neither for Weston nor for Qt.
ws_is_active "$XS_MAIN" && xs_fail "the main window has the keyboard"
text=$(act deal) || xs_fail "the deal through the accessibility bus failed"
xs_log "notice reads: $text"
[ "$text" = "Es ist noch eine 2 hinzuzufügen" ] || xs_fail "the notice after the deal reads '$text'"
xs_wait_notice 10
read -r _ stack parent _ <<<"$(ws_window "$XS_NOTICE")"
read -r _ main_stack _ <<<"$(ws_window "$XS_MAIN")"
[ "$parent" = "$XS_MAIN" ] ||
    xs_fail "the notice does not name the main window as its parent (it names $parent)"
((stack < main_stack)) || xs_fail "the notice lies below the main window"
xs_log "the notice names the main window as its parent and lies above it"

act close || xs_fail "closing the notice through the accessibility bus failed"
xs_poll 10 xs_window_gone "$XS_NOTICE" || xs_fail "the notice is still on the screen"

drawn() {
    ws_screenshot "$tmp/drawn.png"
    check_screen table "$tmp/drawn.png" "$tmp/start.png" >"$tmp/drawn.piles" 2>"$tmp/drawn.log"
}
if ! xs_poll 10 drawn; then
    cat "$tmp/drawn.log" >&2
    xs_fail "the table after the deal does not show the dealt cards"
fi
xs_log "dealt (pile, slots 1-5, total):"
cat "$tmp/drawn.piles" >&2
shown=$(awk '{ print $7 }' "$tmp/drawn.piles" | tr '\n' ' ')
told=$(act totals) || xs_fail "the table could not be read through the accessibility bus"
[ "${shown% }" = "$told" ] || xs_fail "the screen shows the totals $shown, the table reads $told"
xs_program_alive || xs_fail "the program ended"
echo "e2e-wayland passed: app id $app_id, totals $told"
