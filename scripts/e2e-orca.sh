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
source "$here/lib/orca.sh"

[ "${1:-}" = --in-session ] || orca_enter_session e2e-orca "${BASH_SOURCE[0]}" "$@"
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

finish() {
    local status=$?
    xs_stop_all
    orca_stop
    a11y_stop_bus
    ((status == 0)) || orca_show_speech
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

workdir=$tmp/pictures
xs_draw_pictures "$draw" "$workdir" "$tmp/draw.log"
xs_start_xvfb 800x600 "$tmp"
a11y_start_bus "$tmp"

orca_start_speech "$tmp"
orca_start "$tmp"

# From here on Orca speaks about the program.
orca_log_from=$(stat -c %s "$ORCA_DEBUG_LOG")
xs_start_program "$workdir" "$tmp/program.log" \
    env LANG=$ORCA_LOCALE LC_ALL=$ORCA_LOCALE LANGUAGE=de QT_QPA_PLATFORM=xcb QUENDELHOF_SEED="$seed" \
    "$program"
xs_find_main Quendelhof
# No window manager: it would give the new window the keyboard; from here on only keys.
xs_focus "$XS_MAIN"

"$ORCA_PYTHON" -B "$ORCA_SCREENREADER/hear_with_orca.py" --pid "$XS_PID" --speech "$ORCA_SPOKEN" \
    --orca-log "$ORCA_DEBUG_LOG" --orca-log-from "$orca_log_from" ||
    xs_fail "what Orca said is not what a blind player should hear"
xs_program_alive || xs_fail "the program ended"
echo "e2e-orca passed"
