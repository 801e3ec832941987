# Helpers for driving the program under Weston, Debian's reference Wayland compositor, headless
# or nested in a private X server. Sourced after scripts/lib/xsession.sh, whose polling and
# logging they use; they redefine its window functions (xs_find_main_once, xs_notice_once,
# xs_geometry, xs_window_gone, xs_focus) for the program's Wayland windows, so that a script
# written for X drives the program under Weston unchanged.
#
# Weston runs with its debug protocol (--debug), which two of its tools need: weston-debug, for
# the protocol traffic of every client (which window a client made, its app id and parent) and
# for the scene graph (where each window lies, which lies above which), and
# weston-screenshooter. A window is named by the line of the protocol log where the program made
# it, which no later window shares, however the program reuses its protocol ids.
#
# Every wait polls with a deadline; nothing sleeps a fixed time.

# The output's place on the X screen, when Weston is nested in X: its X window's corner.
WS_ORIGIN_X=0 WS_ORIGIN_Y=0

# ws_start_weston DIR BACKEND [WESTON OPTIONS...]: starts Weston with the pixman renderer on a
# socket of its own in $XDG_RUNTIME_DIR (which must exist), without XWayland, a panel or
# animations, exports WAYLAND_DISPLAY, and follows the protocol into DIR/proto.log. Sets
# WS_WESTON_PID and WS_PROTO_PID; ws_stop_weston ends both.
ws_start_weston() {
    local dir=$1 backend=$2
    shift 2
    WS_DIR=$dir
    cat >"$dir/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff202020
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
EOF
    export WAYLAND_DISPLAY=quendelhof-$$
    weston --backend="$backend" --use-pixman --socket="$WAYLAND_DISPLAY" --debug \
        --config="$dir/weston.ini" --log="$dir/weston.log" "$@" >"$dir/weston.out" 2>&1 &
    WS_WESTON_PID=$!
    if ! xs_poll 15 ws_scene_answers; then
        cat "$dir/weston.log" "$dir/weston.out" >&2
        xs_fail "weston did not start"
    fi
    weston-debug proto >"$dir/proto.log" 2>"$dir/proto.err" &
    WS_PROTO_PID=$!
    # The stream has begun once it shows a client's request.
    xs_poll 10 ws_proto_follows || xs_fail "weston-debug does not follow the protocol"
}

ws_scene() { timeout 5 weston-debug scene-graph 2>/dev/null; }
ws_scene_answers() {
    kill -0 "$WS_WESTON_PID" 2>/dev/null || xs_fail "weston ended at start"
    ws_scene | grep -q '^Output'
}
ws_proto_follows() {
    ws_scene >/dev/null
    grep -q '\[proto\]' "$WS_DIR/proto.log"
}

ws_stop_weston() {
    local pid
    for pid in ${WS_PROTO_PID:-} ${WS_WESTON_PID:-}; do
        if kill "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
        fi
    done
    WS_PROTO_PID= WS_WESTON_PID=
}

# Weston's X window, when it is nested in X, as its log names it ("x11 output 1024x768, window
# id 2097157").
ws_x_window() {
    sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$WS_DIR/weston.log" | head -n 1
}

# ws_find_origin: the place of Weston's X window on the X screen.
ws_find_origin_once() {
    local id geometry
    id=$(ws_x_window)
    [ -n "$id" ] || return 1
    geometry=$(xwininfo -id "$id" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Map State: IsViewable/ { v = 1 } END { if (v) print x, y; else exit 1 }') || return 1
    read -r WS_ORIGIN_X WS_ORIGIN_Y <<<"$geometry"
}
ws_find_origin() {
    xs_poll 10 ws_find_origin_once || xs_fail "Weston's X window is not on the screen"
    ws_sync_pointer
}

# Weston nested in X moves its pointer by the X pointer's moves, from where the X pointer last
# entered its window: the pointer leaves the window and enters it again, so that both agree.
# The X screen must reach beyond Weston's window at its bottom right.
ws_sync_pointer() {
    set -- $(ws_output_size)
    xs_move_pointer $((WS_ORIGIN_X + $1 + 2)) $((WS_ORIGIN_Y + $2 + 2))
    xs_move_pointer $((WS_ORIGIN_X + 1)) $((WS_ORIGIN_Y + 1))
}

# The program's windows, one a line from the top of the stack down:
#   ID STACK PARENT X Y W H SX SY SW SH APP_ID CLIENT SURFACE
# ID is the protocol log's line where the window was made, PARENT the ID of the window it names
# as its parent (or -), X Y W H its contents (its opaque part: the surface less Qt's window
# frame) and SX SY SW SH the whole surface, frame included, in the output's pixels; CLIENT and
# SURFACE are its client and surface in the protocol log. Only windows on the screen (in the
# scene graph) are listed. The program is the client whose window the scene graph shows with the
# program's process id (XS_PID); WS_CLIENT keeps it once known.
ws_windows() {
    ws_scene >"$WS_DIR/scene.txt" || return 1
    awk -v pid="$XS_PID" -v client="${WS_CLIENT:-}" '
        function id_of(text, type) {
            return match(text, type "@[0-9]+") ? substr(text, RSTART + length(type) + 1, RLENGTH - length(type) - 1) : ""
        }
        # The protocol: xdg surfaces and toplevels, per client.
        FILENAME == ARGV[1] && / rq / {
            c = $4
            if ($0 ~ /\.get_xdg_surface\(/) {
                split($0, parts, "new id ")
                xdg = id_of(parts[2], "xdg_surface"); surface_of_xdg[c, xdg] = id_of(parts[2], "wl_surface")
            } else if ($0 ~ /rq xdg_surface@[0-9]+\.get_toplevel\(/) {
                split($0, parts, "new id ")
                t = id_of(parts[2], "xdg_toplevel"); xdg = id_of(parts[1], "xdg_surface")
                live[c, t] = FNR; surface[FNR] = surface_of_xdg[c, xdg]; owner[FNR] = c; made[FNR] = t
                parent[FNR] = "-"; app[FNR] = "-"
            } else if ($0 ~ /rq xdg_toplevel@[0-9]+\./) {
                split($0, parts, "(")
                t = id_of(parts[1], "xdg_toplevel"); w = live[c, t]
                if (w == "") next
                if ($0 ~ /\.destroy\(\)/) { delete live[c, t]; gone[w] = 1 }
                else if ($0 ~ /\.set_parent\(/) {
                    p = id_of(parts[2], "xdg_toplevel"); parent[w] = p == "" ? "-" : live[c, p]
                } else if ($0 ~ /\.set_app_id\(/) {
                    app[w] = parts[2]; sub(/\)$/, "", app[w]); gsub(/"/, "", app[w])
                }
            }
            next
        }
        FILENAME == ARGV[1] { next }
        # The scene graph, from the top of the stack down.
        /^\tView [0-9]+ \(role xdg_toplevel, PID / {
            view_pid = $0; sub(/.*PID /, "", view_pid); sub(/,.*/, "", view_pid)
            view_surface = $0; sub(/.*surface ID /, "", view_surface); sub(/,.*/, "", view_surface)
            n++; vpid[n] = view_pid; vsurface[n] = view_surface
            next
        }
        /^\tView / { n++; vpid[n] = "" }
        /^\t\tposition: / { corners(n, "s") }
        /^\t\t\[opaque: / { corners(n, "o") }
        function corners(v, kind,   text, nums) {
            text = $0; gsub(/->/, " ", text); gsub(/[^0-9-]+/, " ", text); split(text, nums, " ")
            # position: (x1, y1) -> (x2, y2), opaque likewise
            x1[v, kind] = nums[1]; y1[v, kind] = nums[2]; x2[v, kind] = nums[3]; y2[v, kind] = nums[4]
        }
        END {
            # The program: the client of the first window the scene shows with its pid.
            if (client == "") {
                for (w = 1; w <= NR && client == ""; w++) {
                    if (!(w in surface) || (w in gone)) continue
                    for (v = 1; v <= n; v++)
                        if (vpid[v] == pid && vsurface[v] == surface[w]) { client = owner[w]; break }
                }
            }
            stack = 0
            for (v = 1; v <= n; v++) {
                if (vpid[v] != pid) continue
                for (w in surface) {
                    if ((w in gone) || owner[w] != client || surface[w] != vsurface[v]) continue
                    if (!((v, "o") in x1)) { x1[v, "o"] = x1[v, "s"]; y1[v, "o"] = y1[v, "s"]; x2[v, "o"] = x2[v, "s"]; y2[v, "o"] = y2[v, "s"] }
                    print w, stack++, parent[w], x1[v, "o"], y1[v, "o"], x2[v, "o"] - x1[v, "o"], y2[v, "o"] - y1[v, "o"],
                        x1[v, "s"], y1[v, "s"], x2[v, "s"] - x1[v, "s"], y2[v, "s"] - y1[v, "s"], app[w], client,
                        surface[w]
                }
            }
        }' "$WS_DIR/proto.log" "$WS_DIR/scene.txt"
}

# ws_window ID: the program's window ID as ws_windows lists it; fails when it is not on the screen.
ws_window() { ws_windows | awk -v id="$1" '$1 == id { print; found = 1 } END { exit !found }'; }

# Sets XS_MAIN to the main window: the first the program made of those on the screen. (The
# caption is not looked at: every window of the program has the same.) Keeps the program's
# client from then on.
xs_find_main_once() {
    local line
    line=$(ws_windows | sort -n | head -n 1)
    if [ -z "$line" ]; then
        xs_program_alive || xs_fail "the program ended before its window appeared"
        return 1
    fi
    set -- $line
    XS_MAIN=$1 WS_CLIENT=${13}
}

# Sets XS_NOTICE to a window of the program other than the main window.
xs_notice_once() {
    local id
    id=$(ws_windows | awk -v main="$XS_MAIN" '$1 != main { print $1; exit }')
    [ -n "$id" ] && XS_NOTICE=$id
}

# xs_geometry ID: "X Y WIDTH HEIGHT" of the window's contents on the screen (the X screen when
# nested, otherwise the output).
xs_geometry() {
    local line
    line=$(ws_window "$1") || return 1
    set -- $line
    echo "$((WS_ORIGIN_X + $4)) $((WS_ORIGIN_Y + $5)) $6 $7"
}

xs_window_gone() { ! ws_window "$1" >/dev/null; }

# xs_focus ID: a click on the window's title bar, left of its caption, as a person gives a
# window the focus under Weston. Weston activates a window on a click anywhere in it; the title
# bar is where a click does nothing else.
xs_focus() {
    local line
    line=$(ws_window "$1") || xs_fail "window $1 is not on the screen"
    set -- $line
    (($5 - $9 >= 8)) || xs_fail "window $1 has no title bar to click"
    xs_click_output $(($4 + 8)) $((($9 + $5) / 2))
    xs_poll 5 ws_is_active "$1" || xs_fail "window $1 did not become the active window"
}

# ws_is_active ID: whether the window has the keyboard: the last keyboard focus the program was
# given is on the window's surface.
ws_is_active() {
    local line
    line=$(ws_window "$1") || return 1
    set -- $line
    awk -v since="$1" -v client="${13}" -v surface="wl_surface@${14}" '
        FNR <= since { next }
        $4 == client && / ev wl_keyboard@[0-9]+\.enter\(/ { focus = index($0, surface ",") > 0 }
        $4 == client && / ev wl_keyboard@[0-9]+\.leave\(/ { focus = 0 }
        END { exit !focus }' "$WS_DIR/proto.log"
}

# xs_click_output X Y: a left click at a point of the output.
xs_click_output() { xs_click $((WS_ORIGIN_X + $1)) $((WS_ORIGIN_Y + $2)); }

# ws_mark / ws_since_mark PATTERN: whether the program got an event matching PATTERN since the
# mark; for waiting until Weston has handled an input.
ws_mark() { WS_MARK=$(wc -l <"$WS_DIR/proto.log"); }
ws_since_mark() {
    tail -n +"$((WS_MARK + 1))" "$WS_DIR/proto.log" | awk -v client="$WS_CLIENT" -v pattern="$1" '
        $4 == client && $0 ~ pattern { found = 1 } END { exit !found }'
}

# xs_screenshot FILE: the whole X screen as PNG. Weston draws its pointer into the picture, so
# the pointer first goes to the output's bottom right pixel, where its picture falls almost
# wholly off the output, and which no window covers: Weston's desktop shell places a window
# smaller than the output at random, its right and bottom edges at least a pixel inside.
xs_screenshot() {
    set -- "$1" $(ws_output_size)
    xs_move_pointer $((WS_ORIGIN_X + $2 - 1)) $((WS_ORIGIN_Y + $3 - 1))
    import -window root "$1"
}

# The size of Weston's X window: "WIDTH HEIGHT".
ws_output_size() {
    xwininfo -id "$(ws_x_window)" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }'
}

# ws_screenshot FILE: the whole output as PNG, taken by Weston.
ws_screenshot() {
    local dir=$WS_DIR/shot
    rm -rf "$dir" && mkdir "$dir"
    (cd "$dir" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || xs_fail "weston-screenshooter failed"
    mv "$dir"/*.png "$1"
}
