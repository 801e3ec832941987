#!/usr/bin/env bash
# End-to-end run of the real program on a private X server, as a player uses it: start it in a
# folder with the picture set, press "Karten ziehen", close the bonus notice with Return, offer
# the 2 to a pile it would take past 18 (when the deal has one), place the 2 and the 1 on two
# piles, check screenshots against the picture set, and copy the text box's contents with the
# keyboard to read them back from the clipboard. The notices are read with tesseract.
#
#   e2e.sh --program PATH --checker PATH (--draw-pictures PATH | --workdir DIR)
#          [--platform x11|wayland] [--scale N] [--desktop-entry FILE] [--screenshot FILE]
#          [--keep DIR]
#
# --draw-pictures draws a fresh picture set into a temporary folder and runs there; --workdir
# runs in a folder that already holds one (an installed program). --platform wayland runs the
# program natively on Wayland, in Weston nested in the X server (scripts/lib/weston.sh): the
# clicks and keys reach it as Wayland input, the notices must name the main window as their
# parent and stay above it when it is clicked, and the values are copied out with wl-paste.
# --desktop-entry checks, on X11, the window against the program's desktop entry: its window
# class is the entry's StartupWMClass, and it shows the entry's icon in every size the icon
# theme holds ($XDG_DATA_DIRS). --screenshot saves the window after the bonus cards are placed.
# --keep leaves the screenshots and logs in DIR.
# A missing tool fails the run (see scripts/lib/require.sh).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/require.sh"

program= checker= draw= workdir= platform=x11 scale=1 entry= screenshot= keep=
while (($#)); do
    case $1 in
    --program) program=$2 ;;
    --platform) platform=$2 ;;
    --desktop-entry) entry=$2 ;;
    --checker) checker=$2 ;;
    --draw-pictures) draw=$2 ;;
    --workdir) workdir=$2 ;;
    --scale) scale=$2 ;;
    --screenshot) screenshot=$2 ;;
    --keep) keep=$2 ;;
    *) xs_fail "unknown argument $1" ;;
    esac
    shift 2
done
[ -x "$program" ] || xs_fail "no program at '$program'"
program=$(realpath "$program")
[ -x "$checker" ] || xs_fail "no window-checker at '$checker'"
[ -n "$draw$workdir" ] || xs_fail "give --draw-pictures or --workdir"
case $platform in
x11) ;;
wayland)
    ((scale == 1)) || xs_fail "--platform wayland runs at scale 1"
    [ -z "$entry" ] || xs_fail "--desktop-entry is checked on X11"
    ;;
*) xs_fail "unknown platform '$platform'" ;;
esac

require_tools e2e Xvfb xdotool xclip xwininfo xprop import convert tesseract
tesseract --list-langs 2>/dev/null | grep -qx deu ||
    require_or_skip e2e "tesseract cannot read German (tesseract-ocr-deu is missing)"
if [ "$platform" = wayland ]; then
    source "$here/lib/weston.sh"
    require_tools e2e-wayland weston weston-debug wl-paste
    compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
        require_or_skip e2e-wayland "Qt's Wayland plugin is missing (qt6-wayland)"
fi

tmp=$(mktemp -d)
finish() {
    local status=$?
    if [ "$platform" = wayland ]; then
        xs_stop_program
        ws_stop_weston
    fi
    xs_stop_all
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

if [ -n "$draw" ]; then
    workdir=$tmp/pictures
    xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"
fi
[ -f "$workdir/blank2.bmp" ] || xs_fail "no picture set in $workdir"

mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
if [ "$platform" = x11 ]; then
    # Room for the window at its start position, scaled.
    xs_start_xvfb "$((1024 * scale))x$((768 * scale))" "$tmp"
    xs_start_program "$workdir" "$tmp/program.log" \
        env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program"
else
    # Weston's window at the top left, and room beside it for the pointer to leave it.
    xs_start_xvfb 1064x808 "$tmp"
    ws_start_weston "$tmp" x11-backend.so --width=1024 --height=768
    ws_find_origin
    # As in a Wayland session: Qt picks its platform itself, and there is no X server to fall
    # back on.
    xs_start_program "$workdir" "$tmp/program.log" \
        env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$program"
fi

read_window() { xs_read_window "$1" "$tmp" 1; }

# The error box of a failed start comes before the window, and has the same title.
xs_find_main Quendelhof
read -r wx wy ww wh <<<"$(xs_geometry "$XS_MAIN")"
window="$wx,$wy,$ww,$wh"
if ((ww != 529 * scale || wh != 233 * scale)); then
    xs_log "it reads: $(read_window "$XS_MAIN")"
    xs_fail "the first window is ${ww}x${wh}: a message box before the main window?"
fi
xs_log "window $XS_MAIN at $window"
if xs_notice_once; then
    xs_log "it reads: $(read_window "$XS_NOTICE")"
    xs_fail "a message box is open at start"
fi
if grep -q 'Could not find the Qt platform plugin' "$tmp/program.log"; then
    xs_fail "Qt did not find the platform plugin it wanted: $(grep -m 1 'Could not find' "$tmp/program.log")"
fi

# The desktop's view of the window: its class pairs it with the desktop entry, and it shows
# the entry's icon in the sizes the icon theme has of it.
if [ -n "$entry" ]; then
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    read -r _ _ instance class <<<"$(xprop -id "$XS_MAIN" WM_CLASS | tr -d '",')"
    xs_log "window class $instance, $class; StartupWMClass $startup_class"
    [ -n "$class" ] && [ "$class" = "$startup_class" ] ||
        xs_fail "the window class '$class' is not the desktop entry's StartupWMClass '$startup_class'"
    icon=$(sed -n 's/^Icon=//p' "$entry") themed=
    IFS=: read -ra data_dirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
    for dir in "${data_dirs[@]}"; do
        for file in "$dir"/icons/hicolor/*/apps/"$icon".png; do
            [ -f "$file" ] && themed+="$(basename "$(dirname "$(dirname "$file")")") "
        done
    done
    themed=$(tr ' ' '\n' <<<"$themed" | grep . | sort -u -n | tr '\n' ' ')
    # The window gets its icon right after its first frame.
    shows_themed_icon() {
        shown=$(xprop -id "$XS_MAIN" -len 100000000 _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' |
            sort -u -n | tr '\n' ' ')
        [ "$shown" = "$themed" ]
    }
    xs_poll 5 shows_themed_icon || true
    xs_log "window icon sizes: ${shown:-none}; the theme's icon $icon: ${themed:-none}"
    [ -n "$themed" ] || xs_fail "the icon theme holds no icon $icon"
    [ "$shown" = "$themed" ] || xs_fail "the window shows icons of ${shown:-no size}, the theme has $themed"
fi

# A point of the window, in its own unscaled pixels.
at() { echo "$((wx + $1 * scale)) $((wy + $2 * scale))"; }
check_screen() { "$checker" --pictures "$workdir" --window "$window" --scale "$scale" "$@"; }

# No window manager: give the window the keyboard focus, and click on the bare table.
xs_focus "$XS_MAIN"
xs_click $(at 500 225)

started() {
    xs_screenshot "$tmp/start.png"
    check_screen start "$tmp/start.png" 2>"$tmp/start.log"
}
if ! xs_poll 10 started; then
    cat "$tmp/start.log" >&2
    xs_fail "the window at start does not show the pictures"
fi

# On Wayland, a notice names the main window as its parent, and a click on the main window
# leaves the notice above it (the notice is then closed as any other: a click on its title
# gives it the keyboard back, and Return closes it).
stays_above() {
    local notice main point
    notice=$(ws_window "$XS_NOTICE") || xs_fail "the notice left the screen"
    set -- $notice
    [ "$3" = "$XS_MAIN" ] || xs_fail "the notice does not name the main window as its parent (it names $3)"
    # A point of the bare table that the notice, frame and all, does not cover.
    for point in "500 225" "5 225"; do
        set -- $(at $point) $notice
        (($1 < WS_ORIGIN_X + ${10} || $1 >= WS_ORIGIN_X + ${10} + ${12} ||
            $2 < WS_ORIGIN_Y + ${11} || $2 >= WS_ORIGIN_Y + ${11} + ${13})) && break
    done
    ws_mark
    xs_click $1 $2
    xs_poll 5 ws_since_mark 'ev wl_pointer@[0-9]+\.button\(' || xs_fail "the click on the main window did not reach it"
    notice=$(ws_window "$XS_NOTICE") main=$(ws_window "$XS_MAIN") || xs_fail "a window left the screen"
    (($(cut -d' ' -f2 <<<"$notice") < $(cut -d' ' -f2 <<<"$main"))) ||
        xs_fail "a click on the main window put it above the notice"
}

# notice TEXT: waits for the next message box, reads it, closes it.
notice() {
    xs_wait_notice 10
    [ "$platform" = wayland ] && stays_above
    local text
    text=$(read_window "$XS_NOTICE")
    xs_log "notice reads: $text"
    [[ $text == *"$1"* ]] || xs_fail "the notice does not say '$1'"
    xs_close_notice "$XS_NOTICE"
}

xs_click $(at 264 16)
notice "Es ist noch eine 2 hinzuzuf"

drawn() {
    xs_screenshot "$tmp/drawn.png"
    check_screen table "$tmp/drawn.png" "$tmp/start.png" >"$tmp/drawn.piles" 2>"$tmp/drawn.log"
}
if ! xs_poll 10 drawn; then
    cat "$tmp/drawn.log" >&2
    xs_fail "the table after the draw does not show the dealt cards"
fi
xs_log "dealt (pile, slots 1-5, total):"
cat "$tmp/drawn.piles" >&2

# Place the 2 on the first pile that can take it, then the 1 on another pile that can.
declare -A total
while read -r p _ _ _ _ _ sum; do total[$p]=$sum; done <"$tmp/drawn.piles"
two= one=
for p in 1 2 3 4 5 6; do
    if [ -z "$two" ] && ((total[$p] <= 16)); then
        two=$p
    elif [ -z "$one" ] && ((total[$p] <= 17)); then
        one=$p
    fi
done
[ -n "$one" ] || one=$two
[ -n "$two" ] || xs_fail "no pile can take the 2"
pile_middle() { at $((80 * ($1 - 1) + 35)) 150; }

# A pile the 2 would take past 18 refuses it, and the 2 is still to be placed.
for p in 1 2 3 4 5 6; do
    if ((total[$p] > 16)); then
        xs_log "offering the 2 to pile $p (total ${total[$p]})"
        xs_click $(pile_middle "$p")
        notice "Keine Summe darf 18"
        notice "Es ist noch eine 2 hinzuzuf"
        break
    fi
done

xs_log "placing the 2 on pile $two and the 1 on pile $one"
xs_click $(pile_middle "$two")
notice "Es ist noch eine 1 hinzuzuf"
xs_click $(pile_middle "$one")

# Each pile as dealt, with the bonus cards where they were placed.
expected=$(xs_with_bonus_cards "$tmp/drawn.piles" "$two" "$one")
placed() {
    xs_screenshot "$tmp/placed.png"
    check_screen table "$tmp/placed.png" "$tmp/start.png" >"$tmp/placed.piles" 2>"$tmp/placed.log" &&
        [ "$expected" = "$(cat "$tmp/placed.piles")" ]
}
if ! xs_poll 10 placed; then
    cat "$tmp/placed.log" >&2
    xs_log "expected:"$'\n'"$expected"$'\n'"shown:"$'\n'"$(cat "$tmp/placed.piles")"
    xs_notice_once && xs_fail "a message box is open after the 1 was placed"
    xs_fail "the bonus cards are not shown where they were placed"
fi

# Copy the text box's contents with the keyboard.
xs_focus "$XS_MAIN"
xs_click $(at 504 120)
xdotool key ctrl+a ctrl+c
clip() {
    if [ "$platform" = wayland ]; then
        timeout 5 wl-paste --no-newline --type text/plain 2>/dev/null
    else
        xclip -o -selection clipboard 2>/dev/null
    fi
}
copied() { [ "$(clip | grep -c .)" -ge 6 ]; }
xs_poll 10 copied || xs_fail "nothing was copied from the text box"
values=$(clip | tr -d '\r')
xs_log "copied: $(echo $values)"

# The text box: the six totals, ascending, each at most 18, each on its own line.
sorted=$(awk '{ print $7 }' "$tmp/placed.piles" | sort -n)
[ "$values" = "$sorted" ] || xs_fail "the text box holds '$(echo $values)', the piles total '$(echo $sorted)'"
prev=0
for v in $values; do
    [[ $v =~ ^[0-9]+$ ]] && ((v >= prev && v <= 18)) || xs_fail "'$(echo $values)' is not six ascending totals up to 18"
    prev=$v
done
[ "$(echo "$values" | wc -l)" -eq 6 ] || xs_fail "the text box holds $(echo "$values" | wc -l) lines, not 6"
xs_program_alive || xs_fail "the program ended"

if [ -n "$screenshot" ]; then
    convert "$tmp/placed.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$screenshot"
fi
echo "e2e passed ($platform, scale $scale): totals $(echo $values)"
