# Helpers for driving the program on a private X server (Xvfb): start the server, find the
# program's windows, click, type, take screenshots. Sourced by the end-to-end and screenshot
# scripts. Xvfb has no window manager, so nothing gives a window the focus by itself.
#
# Every wait polls with a deadline; nothing sleeps a fixed time.

XS_POLL_INTERVAL=0.02

xs_log() { printf '%s\n' "$*" >&2; }
xs_fail() {
    xs_log "FAIL: $*"
    exit 1
}

# Microseconds since the epoch. The locale's decimal mark stands in EPOCHREALTIME: a point in
# English, a comma in German.
xs_now() { echo "${EPOCHREALTIME//[.,]/}"; }

# xs_poll SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
xs_poll() {
    local limit=$1
    shift
    local deadline=$(($(xs_now) + limit * 1000000))
    until "$@"; do
        (($(xs_now) < deadline)) || return 1
        sleep "$XS_POLL_INTERVAL"
    done
}

# xs_start_xvfb WIDTHxHEIGHT: starts Xvfb on a free display and exports DISPLAY.
# Sets XS_XVFB_PID; xs_stop_all ends it.
xs_start_xvfb() {
    local screen=$1 dir=$2
    local fdfile="$dir/xvfb.display"
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
        3>"$fdfile" >"$dir/xvfb.log" 2>&1 &
    XS_XVFB_PID=$!
    xs_poll 15 test -s "$fdfile" || {
        cat "$dir/xvfb.log" >&2
        xs_fail "Xvfb did not start"
    }
    export DISPLAY=":$(tr -dc '0-9' <"$fdfile")"
    xs_poll 10 xdpyinfo_ok || xs_fail "display $DISPLAY does not answer"
}

xdpyinfo_ok() { xdotool getmouselocation >/dev/null 2>&1; }

# xs_start_program WORKDIR LOG PROGRAM [ARGS...]: starts the program in WORKDIR, sets XS_PID.
xs_start_program() {
    local workdir=$1 log=$2
    shift 2
    (cd "$workdir" && exec "$@") >"$log" 2>&1 &
    XS_PID=$!
}

xs_program_alive() { kill -0 "$XS_PID" 2>/dev/null; }

xs_stop_program() {
    if [ -n "${XS_PID:-}" ] && kill "$XS_PID" 2>/dev/null; then
        wait "$XS_PID" 2>/dev/null || true
    fi
    XS_PID=
}

xs_stop_all() {
    local pid
    for pid in ${XS_PID:-} ${XS_XVFB_PID:-}; do
        if kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
        fi
    done
    XS_PID= XS_XVFB_PID=
}

# xs_end_run STATUS TMP KEEP: after a run, copies its files to KEEP when given, shows the
# program's output (TMP/program.log) when the run failed, and removes TMP.
xs_end_run() {
    local status=$1 tmp=$2 keep=$3
    if [ -n "$keep" ]; then
        mkdir -p "$keep" && cp -r "$tmp"/. "$keep"/
    fi
    if ((status != 0)) && [ -s "$tmp/program.log" ]; then
        xs_log "--- program output:"
        cat "$tmp/program.log" >&2
    fi
    rm -rf "$tmp"
}

# xs_draw_pictures DRAW_PICTURES DIR LOG: draws a fresh picture set into DIR.
xs_draw_pictures() {
    "$1" "$2" 2>"$3" || {
        cat "$3" >&2
        xs_fail "draw-pictures failed"
    }
}

# xs_geometry WINDOW: prints "X Y WIDTH HEIGHT" of the window on the screen.
xs_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { if (w != "") print x, y, w, h; else exit 1 }'
}

# The program's visible windows that are more than Qt's 1 x 1 helpers, one id a line.
xs_visible_windows() {
    local id geometry
    for id in $(xdotool search --onlyvisible --pid "$XS_PID" 2>/dev/null); do
        geometry=$(xs_geometry "$id") || continue
        set -- $geometry
        (($3 > 1 && $4 > 1)) && echo "$id"
    done
    return 0
}

# Sets XS_MAIN to the main window, found by its caption.
xs_find_main_once() {
    local id geometry
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        geometry=$(xs_geometry "$id") || continue
        set -- $geometry
        if (($3 > 1 && $4 > 1)); then
            XS_MAIN=$id
            return 0
        fi
    done
    xs_program_alive || xs_fail "the program ended before its window appeared"
    return 1
}

xs_find_main() {
    xs_poll "${2:-20}" xs_find_main_once "$1" || xs_fail "no visible window named '$1'"
}

# Prints the first visible window of the program other than the main window.
xs_notice_once() {
    local id
    for id in $(xs_visible_windows); do
        [ "$id" = "$XS_MAIN" ] && continue
        XS_NOTICE=$id
        return 0
    done
    return 1
}

# xs_wait_notice SECONDS: sets XS_NOTICE to the message box that comes up.
xs_wait_notice() {
    XS_NOTICE=
    xs_poll "$1" xs_notice_once || xs_fail "no message box came up"
}

xs_window_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

xs_focus() {
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || xdotool windowfocus "$1"
}

# xs_close_notice WINDOW: presses Return in the box and waits until it is gone.
xs_close_notice() {
    xs_focus "$1"
    xdotool key Return
    xs_poll 10 xs_window_gone "$1" || xs_fail "the message box did not close on Return"
}

# xs_move_pointer X Y: the pointer to a point of the screen. (xdotool's --sync waits for a
# move, which does not come when the pointer is there already.)
xs_move_pointer() {
    local x= y=
    eval "$(xdotool getmouselocation --shell 2>/dev/null | grep -E '^[XY]=[0-9]+$' | tr XY xy)"
    [ "$x" = "$1" ] && [ "$y" = "$2" ] && return 0
    xdotool mousemove --sync "$1" "$2"
}

# xs_click X Y: a left click at a point of the screen.
xs_click() {
    xs_move_pointer "$1" "$2"
    xdotool click 1
}

# xs_screenshot FILE: the whole screen as PNG.
xs_screenshot() { import -window root "$1"; }

# xs_read_window WINDOW TMP [SCALE]: the text of a window, read with tesseract from a screenshot
# (kept in TMP) enlarged to three times the window's size at a scale of 1.
xs_read_window() {
    local x y w h scale=${3:-1}
    xs_screenshot "$2/read.png"
    read -r x y w h <<<"$(xs_geometry "$1")"
    convert "$2/read.png" -crop "${w}x${h}+${x}+${y}" +repage -resize "$((300 / scale))%" \
        "$2/read-3x.png"
    tesseract "$2/read-3x.png" - -l deu 2>/dev/null | tr -s ' \n' ' '
}

# xs_with_bonus_cards PILES TWO ONE: the piles as the window-checker prints them (pile, slots 1
# to 5, total), with the 2 placed on pile TWO and the 1 on pile ONE and every total scored anew
# (the wild card counts as the highest other card of its pile).
xs_with_bonus_cards() {
    awk -v two="$2" -v one="$3" '
        { n = 5; if ($1 == two) $(n++) = 2; if ($1 == one) $(n) = 1
          best = 0; sum = 0; wild = 0
          for (i = 2; i <= 6; i++) { if ($i == 7) wild = 1; else { sum += $i; if ($i > best) best = $i } }
          $7 = sum + (wild ? best : 0); print }' "$1"
}
