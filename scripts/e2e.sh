#!/usr/bin/env bash
# End-to-end run of the real program on a private X server, as a player uses it: start it in a
# folder with the picture set, press "Karten ziehen", close the bonus notice with Return, offer
# the 2 to a pile it would take past 18 (when the deal has one), place the 2 and the 1 on two
# piles, check screenshots against the picture set, and copy the text box's contents with the
# keyboard to read them back from the clipboard. The notices are read with tesseract.
#
#   e2e.sh --program PATH --checker PATH (--draw-pictures PATH | --workdir DIR)
#          [--scale N] [--screenshot FILE] [--keep DIR]
#
# --draw-pictures draws a fresh picture set into a temporary folder and runs there; --workdir
# runs in a folder that already holds one (an installed program). --screenshot saves the window
# after the bonus cards are placed. --keep leaves the screenshots and logs in DIR.
# A missing tool fails the run (see scripts/lib/require.sh).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/require.sh"

program= checker= draw= workdir= scale=1 screenshot= keep=
while (($#)); do
    case $1 in
    --program) program=$2 ;;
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

require_tools e2e Xvfb xdotool xclip xwininfo import convert tesseract
tesseract --list-langs 2>/dev/null | grep -qx deu ||
    require_or_skip e2e "tesseract cannot read German (tesseract-ocr-deu is missing)"

tmp=$(mktemp -d)
finish() {
    local status=$?
    xs_stop_all
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

if [ -n "$draw" ]; then
    workdir=$tmp/pictures
    xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"
fi
[ -f "$workdir/blank2.bmp" ] || xs_fail "no picture set in $workdir"

# Room for the window at its start position, scaled.
xs_start_xvfb "$((1024 * scale))x$((768 * scale))" "$tmp"
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
xs_start_program "$workdir" "$tmp/program.log" \
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$program"

# The text of a window, read from a screenshot scaled three times.
read_window() {
    local x y w h
    xs_screenshot "$tmp/read.png"
    read -r x y w h <<<"$(xs_geometry "$1")"
    convert "$tmp/read.png" -crop "${w}x${h}+${x}+${y}" +repage -resize 300% "$tmp/read-3x.png"
    tesseract "$tmp/read-3x.png" - -l deu 2>/dev/null | tr -s ' \n' ' '
}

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

# A point of the window, in its own unscaled pixels.
at() { echo "$((wx + $1 * scale)) $((wy + $2 * scale))"; }
check_screen() { "$checker" --pictures "$workdir" --window "$window" --scale "$scale" "$@"; }

# No window manager: give the window the keyboard focus, and click on the bare table.
xs_focus "$XS_MAIN"
xs_click $(at 500 225)

xs_screenshot "$tmp/start.png"
check_screen start "$tmp/start.png" || xs_fail "the window at start does not show the pictures"

# notice TEXT: waits for the next message box, reads it, closes it.
notice() {
    xs_wait_notice 10
    local text
    text=$(read_window "$XS_NOTICE")
    xs_log "notice reads: $text"
    [[ $text == *"$1"* ]] || xs_fail "the notice does not say '$1'"
    xs_close_notice "$XS_NOTICE"
}

xs_click $(at 264 16)
notice "Es ist noch eine 2 hinzuzuf"

xs_screenshot "$tmp/drawn.png"
check_screen table "$tmp/drawn.png" "$tmp/start.png" >"$tmp/drawn.piles" ||
    xs_fail "the table after the draw does not show the dealt cards"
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
expected=$(awk -v two="$two" -v one="$one" '
    { n = 5; if ($1 == two) $(n++) = 2; if ($1 == one) $(n) = 1
      best = 0; sum = 0; wild = 0
      for (i = 2; i <= 6; i++) { if ($i == 7) wild = 1; else { sum += $i; if ($i > best) best = $i } }
      $7 = sum + (wild ? best : 0); print }' "$tmp/drawn.piles")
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
clip() { xclip -o -selection clipboard 2>/dev/null; }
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
echo "e2e passed (scale $scale): totals $(echo $values)"
