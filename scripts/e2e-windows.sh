#!/usr/bin/env bash
# End-to-end run of the Windows program under wine on a private X server, as a player uses it:
# a deal with the mouse and deals with Space, every notice read (tesseract), a card refused over
# 18 by its digit, the 2 placed by a click and the 1 by a digit, F1 and F2, the six values copied
# through the clipboard and checked against the totals on the screen, a deal from a code checked
# by its line, and the three picture errors (missing, not a bitmap, cut short) with the program
# going on after each.
#
#   e2e-windows.sh --program quendelhof.exe --checker PATH --draw-pictures PATH
#                  [--prefix DIR] [--dpi N] [--screenshot FILE] [--keep DIR]
#
# --prefix is the wine prefix to use (made when missing); the default is a temporary one. --dpi
# sets the screen's dots per inch for the run (96 unless given; 192 is a scale of 2).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/require.sh"
source "$here/lib/wine.sh"

program= checker= draw= prefix= dpi=96 screenshot= keep=
while (($#)); do
    case $1 in
    --program) program=$2 ;;
    --checker) checker=$2 ;;
    --draw-pictures) draw=$2 ;;
    --prefix) prefix=$2 ;;
    --dpi) dpi=$2 ;;
    --screenshot) screenshot=$2 ;;
    --keep) keep=$2 ;;
    *) xs_fail "unknown argument $1" ;;
    esac
    shift 2
done
[ -f "$program" ] || xs_fail "no program at '$program'"
program=$(realpath "$program")
[ -x "$checker" ] || xs_fail "no window-checker at '$checker'"
[ -x "$draw" ] || xs_fail "no draw-pictures at '$draw'"

require_tools e2e-windows wine wineserver Xvfb xdotool xclip xwininfo import convert tesseract
tesseract --list-langs 2>/dev/null | grep -qx deu ||
    require_or_skip e2e-windows "tesseract cannot read German (tesseract-ocr-deu is missing)"

tmp=$(mktemp -d)
finish() {
    local status=$?
    wineserver -k 2>/dev/null || true
    xs_stop_all
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
workdir=$tmp/pictures
xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"
cp "$program" "$workdir/quendelhof.exe"
scale=$((dpi / 96))
((scale * 96 == dpi)) || xs_fail "--dpi must be a multiple of 96"
xs_start_xvfb "$((1024 * scale))x$((768 * scale))" "$tmp"
wine_prepare "${prefix:-$tmp/prefix}"
wine_set_dpi "$dpi"
xs_start_program "$workdir" "$tmp/program.log" wine quendelhof.exe

read_window() { xs_read_window "$1" "$tmp" "$scale"; }

# The main window and the boxes all carry the application's title; the boxes are the others.
xs_visible_windows() {
    local id geometry
    for id in $(xdotool search --onlyvisible --name '^Quendelhof$' 2>/dev/null); do
        geometry=$(xs_geometry "$id") || continue
        set -- $geometry
        (($3 > 1 && $4 > 1)) && echo "$id"
    done
    return 0
}

xs_find_main Quendelhof 60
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

# A point of the window, in its own unscaled pixels.
at() { echo "$((wx + $1 * scale)) $((wy + $2 * scale))"; }
check_screen() { "$checker" --pictures "$workdir" --window "$window" --scale "$scale" "$@"; }
key() {
    xs_focus "$XS_MAIN"
    xdotool key "$@"
}

xs_screenshot "$tmp/start.png"
check_screen start "$tmp/start.png" || xs_fail "the window at start does not show the pictures"

# notice TEXT...: waits for the next message box, reads it, checks it says every TEXT, closes it.
notice() {
    xs_wait_notice 15
    local text expected
    text=$(read_window "$XS_NOTICE")
    xs_log "notice reads: $text"
    for expected in "$@"; do
        [[ $text == *"$expected"* ]] || xs_fail "the notice does not say '$expected'"
    done
    xs_close_notice "$XS_NOTICE"
}
no_notice() {
    if xs_poll 2 xs_notice_once; then
        xs_fail "a message box came up: $(read_window "$XS_NOTICE")"
    fi
}

# The first deal with the mouse; then with Space until a pile totals 17 or 18, so that the 2 is
# refused on it. The draw button has the focus throughout: every box gives it back.
declare -A total
read_table() {
    xs_screenshot "$tmp/drawn.png"
    check_screen table "$tmp/drawn.png" "$tmp/start.png" >"$tmp/drawn.piles" ||
        xs_fail "the table after the draw does not show the dealt cards"
    total=()
    while read -r p _ _ _ _ _ sum; do total[$p]=$sum; done <"$tmp/drawn.piles"
}
full=
xs_click $(at 264 16)
notice "Es ist noch eine 2 hinzuzuf"
for deal in $(seq 1 30); do
    read_table
    for p in 1 2 3 4 5 6; do
        if ((total[$p] > 16)); then
            full=$p
            break 2
        fi
    done
    key space
    notice "Es ist noch eine 2 hinzuzuf"
done
[ -n "$full" ] || xs_fail "30 deals without a pile of 17 or 18"
xs_log "dealt after $deal deals (pile, slots 1-5, total):"
cat "$tmp/drawn.piles" >&2

xs_log "offering the 2 to pile $full (total ${total[$full]}) with the key $full"
key "$full"
notice "Keine Summe darf 18"
notice "Es ist noch eine 2 hinzuzuf"

two= one=
for p in 1 2 3 4 5 6; do
    if [ -z "$two" ] && ((total[$p] <= 16)); then
        two=$p
    elif [ -z "$one" ] && ((total[$p] <= 17)); then
        one=$p
    fi
done
[ -n "$two" ] || xs_fail "no pile can take the 2"
[ -n "$one" ] || one=$two
xs_log "placing the 2 on pile $two with a click and the 1 on pile $one with its key"
xs_click $(at $((80 * (two - 1) + 35)) 150)
notice "Es ist noch eine 1 hinzuzuf"
key "$one"
no_notice

expected=$(xs_with_bonus_cards "$tmp/drawn.piles" "$two" "$one")
placed() {
    xs_screenshot "$tmp/placed.png"
    check_screen table "$tmp/placed.png" "$tmp/start.png" >"$tmp/placed.piles" 2>"$tmp/placed.log" &&
        [ "$expected" = "$(cat "$tmp/placed.piles")" ]
}
if ! xs_poll 10 placed; then
    cat "$tmp/placed.log" >&2
    xs_log "expected:"$'\n'"$expected"$'\n'"shown:"$'\n'"$(cat "$tmp/placed.piles")"
    xs_fail "the bonus cards are not shown where they were placed"
fi
if [ -n "$screenshot" ]; then
    convert "$tmp/placed.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage "$screenshot"
fi

key F1
notice ABOUT "Version 2.1" "F2 für die echte Hilfe"
key F2
notice HILFE "Wie es geht" "kopiert werden"

# The six values, copied from the text box with the keyboard.
xs_click $(at 504 120)
xclip -selection clipboard -i /dev/null
key ctrl+a ctrl+c
clip() { xclip -o -selection clipboard 2>/dev/null; }
copied() { [ "$(clip | grep -c .)" -ge 6 ]; }
xs_poll 10 copied || xs_fail "nothing was copied from the text box"
values=$(clip | tr -d '\r')
sorted=$(awk '{ print $7 }' "$tmp/placed.piles" | sort -n)
[ "$values" = "$sorted" ] || xs_fail "the text box holds '$(echo $values)', the piles total '$(echo $sorted)'"
xs_log "copied: $(echo $values)"

# A deal from a code: F3's box takes the code and the name by keys, the deal is the code's first
# table and the caption names it, F5 copies the check line once both bonus cards lie, and F4 takes
# that line from the clipboard and gives the verdict.
input_box_once() { INPUT_BOX=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1); [ -n "$INPUT_BOX" ]; }
input_box() {
    xs_poll 15 input_box_once "$1" || xs_fail "no box '$1' came up"
    xs_focus "$INPUT_BOX"
}
key F3
input_box "Zug mit Code"
xdotool type --delay 40 Eberesche
xdotool key Tab
xdotool type --delay 40 Grauwolf
xdotool key Return
xs_poll 10 xs_window_gone "$INPUT_BOX" || xs_fail "the box 'Zug mit Code' stayed open on Return"
# The text box had the focus and has it back: the deal by a click.
xs_click $(at 264 16)
notice "Es ist noch eine 2 hinzuzuf"
code_table=$'1 6 4 6 0 0 16\n2 2 1 6 0 0 9\n3 5 3 7 0 0 13\n4 3 5 4 0 0 12\n5 3 6 4 0 0 13\n6 5 4 5 0 0 14'
xs_screenshot "$tmp/code.png"
check_screen table "$tmp/code.png" "$tmp/start.png" >"$tmp/code.piles" ||
    xs_fail "the table of the code does not show its cards"
[ "$(cat "$tmp/code.piles")" = "$code_table" ] ||
    xs_fail "the code dealt"$'\n'"$(cat "$tmp/code.piles")"$'\n'"instead of"$'\n'"$code_table"
caption="Quendelhof – Eberesche, Grauwolf, Zug 1"
[ "$(xdotool getwindowname "$XS_MAIN")" = "$caption" ] ||
    xs_fail "the caption is '$(xdotool getwindowname "$XS_MAIN")', not '$caption'"
key 3
notice "Es ist noch eine 1 hinzuzuf"
key 5
no_notice
line="Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 1 · 2 auf Stapel 3 · 1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16"
xclip -selection clipboard -i /dev/null
key F5
notice "ist kopiert"
[ "$(clip)" = "$line" ] || xs_fail "F5 copied '$(clip)'"
key F4
input_box "Zug prüfen"
xdotool key ctrl+v Return
xs_poll 10 xs_window_gone "$INPUT_BOX" || xs_fail "the box 'Zug prüfen' stayed open on Return"
notice "stimmt." "9, 12, 14, 14, 15, 16"
xs_log "the code's table, its check line and its verdict"

# A card picture that fails while the program runs: its error box, then the deal goes on to the
# bonus notice. Every deal draws a 3. (The closing full stop is the toolkit tests' to check: the
# reader of the screen cannot tell it from a comma.)
xs_click $(at 264 16)
notice "Es ist noch eine 2 hinzuzuf"
cp "$workdir/3.bmp" "$tmp/3.bmp"
rm "$workdir/3.bmp"
key space
notice "Datei 3.bmp kann nicht" "werden"
notice "Es ist noch eine 2 hinzuzuf"
printf 'GIF89a, not a bitmap' >"$workdir/3.bmp"
key space
notice "Bitmap ist ung"
notice "Es ist noch eine 2 hinzuzuf"
head -c 4000 "$tmp/3.bmp" >"$workdir/3.bmp"
key space
notice "Stream-Lesefehler"
notice "Es ist noch eine 2 hinzuzuf"
xs_program_alive || xs_fail "the program ended"
echo "e2e-windows passed (${dpi} dpi): totals $(echo $values)"
