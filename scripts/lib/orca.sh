# Orca (Debian's orca, its default desktop keyboard layout, in German) on speech-dispatcher, with
# what it says written down as text instead of spoken (tests/e2e/screenreader/speech_to_text.py,
# an output module of speech-dispatcher). Sourced after xsession.sh and a11ybus.sh by the runs
# that listen to what a blind player hears.
#
# A script calls orca_enter_session NAME SCRIPT "$@" first, unless its first argument is
# --in-session: it checks the tools, waits its turn, gives everything a private home and starts
# the script again inside a private D-Bus session with --in-session TMP as its first two
# arguments. There it starts the X server and the
# accessibility bus, then orca_start_speech TMP and orca_start TMP, and orca_stop at its end.

ORCA_PYTHON=/usr/bin/python3 # the system's Python, which has python3-pyatspi and python3-speechd
ORCA_LOCALE=de_DE.UTF-8
ORCA_SCREENREADER=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/screenreader" && pwd)
ORCA_PID= ORCA_SPEECH_PID= ORCA_SPOKEN=

# orca_enter_session NAME SCRIPT [ARGS...]: what NAME needs beside the tools in ORCA_MORE_TOOLS,
# then SCRIPT again, in its turn, in a private session. Does not return.
orca_enter_session() {
    local name=$1 script=$2 tool module missing=()
    shift 2
    if [ "${1:-}" != --locked ]; then
        for tool in Xvfb xdotool xwininfo dbus-run-session dbus-send orca speech-dispatcher pgrep \
            flock ${ORCA_MORE_TOOLS:-}; do
            command -v "$tool" >/dev/null || missing+=("$tool")
        done
        [ -x "$A11Y_BUS_LAUNCHER" ] || missing+=("$A11Y_BUS_LAUNCHER (at-spi2-core)")
        for module in pyatspi speechd; do
            "$ORCA_PYTHON" -c "import $module" 2>/dev/null || missing+=("$module for $ORCA_PYTHON")
        done
        locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' || missing+=("the locale $ORCA_LOCALE")
        source "$(dirname "${BASH_SOURCE[0]}")/require.sh"
        ((${#missing[@]} == 0)) || require_or_skip "$name" "missing ${missing[*]}"
        # Orca will not start beside another Orca of the same user, anywhere on the machine: every
        # run with Orca, from any build or work tree, desktop or browser, waits for the others.
        # flock holds the lock until the run ends, and none of the run's processes inherits it,
        # so that one left behind (a browser's crash handler) does not keep the next run waiting.
        local status=0
        flock -o -E 75 -w 150 "${TMPDIR:-/tmp}/quendelhof-e2e-orca.lock" \
            bash "$script" --locked "$@" || status=$?
        ((status != 75)) || xs_fail "another run with Orca did not end within 150 seconds"
        exit "$status"
    fi
    shift
    # An Orca of the user's own fails the run.
    local others
    if others=$(pgrep -u "$(id -u)" -x orca); then
        xs_fail "Orca already runs for this user (pid $(echo $others)); it refuses a second one"
    fi
    # Everything gets a private home before the private session bus starts, so that no service
    # the bus starts (dconf, where Orca switches accessibility on) writes to the real one.
    local tmp
    tmp=$(mktemp -d)
    mkdir -p "$tmp/home" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/runtime
    export XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
    export XDG_CACHE_HOME=$tmp/home/.cache
    exec dbus-run-session -- bash "$script" --in-session "$tmp" "$@"
}

# orca_start_speech DIR: speech-dispatcher with one output module, which writes down what it is
# to say into DIR/spoken.jsonl (ORCA_SPOKEN).
orca_start_speech() {
    local dir=$1
    ORCA_SPOKEN=$dir/spoken.jsonl
    : >"$ORCA_SPOKEN"
    mkdir -p "$dir/speech/log"
    cat >"$dir/speech/speechd.conf" <<EOF
LogLevel 3
LogDir "$dir/speech/log"
AddModule "text" "$ORCA_SCREENREADER/speech_to_text.py" ""
DefaultModule text
DefaultLanguage "de"
# Debian's own symbol tables, so that the text is prepared as for a real synthesizer.
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
EOF
    ORCA_SPEECH_SOCKET=$dir/speech/speechd.sock
    SPEECH_TO_TEXT_LOG=$ORCA_SPOKEN speech-dispatcher --run-single --timeout 0 \
        --config-dir "$dir/speech" --socket-path "$ORCA_SPEECH_SOCKET" --log-dir "$dir/speech/log" \
        >"$dir/speech/out.log" 2>&1 &
    ORCA_SPEECH_PID=$!
    xs_poll 10 test -S "$ORCA_SPEECH_SOCKET" || {
        cat "$dir/speech/out.log" >&2
        xs_fail "speech-dispatcher did not start"
    }
}

orca_said() { grep -qF "\"say\": \"$1" "$ORCA_SPOKEN"; }

orca_accessibility_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled 2>/dev/null |
        grep -q 'boolean true'
}

# orca_start DIR: Orca with a settings file of its own, so that it starts as set up: its
# defaults, German, the desktop layout, without braille (no display) and sounds (no sound card).
# Its debug log is DIR/orca-debug.txt (ORCA_DEBUG_LOG). Returns once Orca has said it is on and
# has switched the desktop's accessibility on, which a program sees when it starts.
orca_start() {
    local dir=$1
    mkdir -p "$dir/orca"
    cat >"$dir/orca/user-settings.conf" <<'EOF'
{
    "general": {"startingProfile": ["Default", "default"]},
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "keyboardLayout": 1,
            "enableBraille": false,
            "enableBrailleMonitor": false,
            "enableSound": false
        }
    },
    "pronunciations": {},
    "keybindings": {}
}
EOF
    ORCA_DEBUG_LOG=$dir/orca-debug.txt
    LANG=$ORCA_LOCALE LC_ALL=$ORCA_LOCALE LANGUAGE=de SPEECHD_ADDRESS=unix_socket:$ORCA_SPEECH_SOCKET \
        orca --user-prefs "$dir/orca" --debug-file "$ORCA_DEBUG_LOG" >"$dir/orca.log" 2>&1 &
    ORCA_PID=$!
    xs_poll 30 orca_said "Bildschirmleser an" || {
        cat "$dir/orca.log" >&2
        xs_fail "Orca did not say it is on"
    }
    xs_poll 10 orca_accessibility_on || xs_fail "Orca did not switch the desktop's accessibility on"
}

# orca_stop: ends Orca and speech-dispatcher. Orca is waited for, so that the next run's Orca
# does not find this one still there.
orca_stop() {
    if [ -n "$ORCA_PID" ]; then
        a11y_stop_tree "$ORCA_PID"
        wait "$ORCA_PID" 2>/dev/null || true
    fi
    [ -n "$ORCA_SPEECH_PID" ] && a11y_stop_tree "$ORCA_SPEECH_PID"
    ORCA_PID= ORCA_SPEECH_PID=
}

# orca_show_speech: the last 40 utterances, for a failed run.
orca_show_speech() {
    if [ -n "$ORCA_SPOKEN" ] && [ -s "$ORCA_SPOKEN" ]; then
        xs_log "--- what Orca said, last 40 utterances:"
        tail -n 40 "$ORCA_SPOKEN" >&2
    fi
}
