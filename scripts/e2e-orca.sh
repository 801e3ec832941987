#!/usr/bin/env bash
# End-to-end run with a real screen reader: Orca (Debian's orca, its default desktop keyboard
# layout, in German) on speech-dispatcher, with what it says written down as text instead of
# spoken (tests/e2e/screenreader/speech_to_text.py, an output module of speech-dispatcher).
# On a private X server, a private D-Bus session with the accessibility bus and a private home,
# the program starts as a blind player would start it (Orca first, no accessibility switch of
# its own), and tests/e2e/screenreader/hear_with_orca.py plays two tables with the game's own
# keys, one of them with a refused bonus card, and checks what Orca said against the table it
# reads over the bus.
#
#   e2e-orca.sh --program PATH --draw-pictures PATH [--seed N] [--keep DIR]
#
# --seed chooses the deals (QUENDELHOF_SEED, which only a test build reads); --keep copies the
# run's files there: spoken.jsonl (what Orca said), orca-debug.txt, program.log.
#
# A missing tool is a failure, not a skip: scripts/setup.sh installs all of them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/a11ybus.sh"

screenreader=$here/../tests/e2e/screenreader
python=/usr/bin/python3 # the system's Python, which has python3-pyatspi and python3-speechd
german=de_DE.UTF-8

if [ "${1:-}" != --in-session ]; then
    missing=()
    for tool in Xvfb xdotool xwininfo dbus-run-session dbus-send orca speech-dispatcher pgrep flock; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ -x "$A11Y_BUS_LAUNCHER" ] || missing+=("$A11Y_BUS_LAUNCHER (at-spi2-core)")
    for module in pyatspi speechd; do
        "$python" -c "import $module" 2>/dev/null || missing+=("$module for $python")
    done
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' || missing+=("the locale $german")
    source "$here/lib/require.sh"
    ((${#missing[@]} == 0)) || require_or_skip e2e-orca "missing ${missing[*]}"
    # Orca will not start beside another Orca of the same user, anywhere on the machine: runs
    # of this test from other builds or work trees wait for each other (the lock is left to the
    # run, which holds it until it ends), and an Orca of the user's own fails the run.
    exec {lock}>"${TMPDIR:-/tmp}/quendelhof-e2e-orca.lock"
    flock -w 150 "$lock" || xs_fail "another run of e2e-orca did not end within 150 seconds"
    if others=$(pgrep -u "$(id -u)" -x orca); then
        xs_fail "Orca already runs for this user (pid $(echo $others)); it refuses a second one"
    fi
    # Everything gets a private home before the private session bus starts, so that no service
    # the bus starts (dconf, where Orca switches accessibility on) writes to the real one.
    tmp=$(mktemp -d)
    mkdir -p "$tmp/home" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/runtime
    export XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
    export XDG_CACHE_HOME=$tmp/home/.cache
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$tmp" "$@"
fi
tmp=$2
shift 2

program= draw= seed=4 keep=
while (($#)); do
    case $1 in
    --program) program=$(realpath "$2") ;;
    --draw-pictures) draw=$2 ;;
    --seed) seed=$2 ;;
    --keep) keep=$2 ;;
    *) xs_fail "unknown argument $1" ;;
    esac
    shift 2
done
[ -x "$program" ] || xs_fail "no program at '$program'"
[ -x "$draw" ] || xs_fail "no draw-pictures at '$draw'"

orca_pid= speech_pid=
finish() {
    local status=$?
    xs_stop_all
    # Waited for, so that the next run's Orca does not find this one still there.
    if [ -n "$orca_pid" ]; then
        a11y_stop_tree "$orca_pid"
        wait "$orca_pid" 2>/dev/null || true
    fi
    [ -n "$speech_pid" ] && a11y_stop_tree "$speech_pid"
    a11y_stop_bus
    if ((status != 0)) && [ -s "$tmp/spoken.jsonl" ]; then
        xs_log "--- what Orca said, last 40 utterances:"
        tail -n 40 "$tmp/spoken.jsonl" >&2
    fi
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

workdir=$tmp/pictures
xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"
xs_start_xvfb 800x600 "$tmp"
a11y_start_bus "$tmp"

# speech-dispatcher with one output module, which writes down what it is to say.
spoken=$tmp/spoken.jsonl
: >"$spoken"
mkdir -p "$tmp/speech/log"
cat >"$tmp/speech/speechd.conf" <<EOF
LogLevel 3
LogDir "$tmp/speech/log"
AddModule "text" "$(realpath "$screenreader/speech_to_text.py")" ""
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
socket=$tmp/speech/speechd.sock
SPEECH_TO_TEXT_LOG=$spoken speech-dispatcher --run-single --timeout 0 \
    --config-dir "$tmp/speech" --socket-path "$socket" --log-dir "$tmp/speech/log" \
    >"$tmp/speech/out.log" 2>&1 &
speech_pid=$!
xs_poll 10 test -S "$socket" || {
    cat "$tmp/speech/out.log" >&2
    xs_fail "speech-dispatcher did not start"
}

# Orca with a settings file of its own, so that it starts as set up: its defaults, German,
# the desktop layout, without braille (no display) and sounds (no sound card).
mkdir -p "$tmp/orca"
cat >"$tmp/orca/user-settings.conf" <<'EOF'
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
said() { grep -qF "\"say\": \"$1" "$spoken"; }
LANG=$german LC_ALL=$german LANGUAGE=de SPEECHD_ADDRESS=unix_socket:$socket \
    orca --user-prefs "$tmp/orca" --debug-file "$tmp/orca-debug.txt" >"$tmp/orca.log" 2>&1 &
orca_pid=$!
xs_poll 30 said "Bildschirmleser an" || {
    cat "$tmp/orca.log" >&2
    xs_fail "Orca did not say it is on"
}
# Orca switches the desktop's accessibility on; the program sees that when it starts.
accessibility_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled 2>/dev/null |
        grep -q 'boolean true'
}
xs_poll 10 accessibility_on || xs_fail "Orca did not switch the desktop's accessibility on"

# From here on Orca speaks about the program.
orca_log_from=$(stat -c %s "$tmp/orca-debug.txt")
xs_start_program "$workdir" "$tmp/program.log" \
    env LANG=$german LC_ALL=$german LANGUAGE=de QT_QPA_PLATFORM=xcb QUENDELHOF_SEED="$seed" \
    "$program"
xs_find_main Quendelhof
# No window manager: it would give the new window the keyboard; from here on only keys.
xs_focus "$XS_MAIN"

"$python" -B "$screenreader/hear_with_orca.py" --pid "$XS_PID" --speech "$spoken" \
    --orca-log "$tmp/orca-debug.txt" --orca-log-from "$orca_log_from" ||
    xs_fail "what Orca said is not what a blind player should hear"
xs_program_alive || xs_fail "the program ended"
echo "e2e-orca passed"
