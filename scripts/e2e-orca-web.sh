#!/usr/bin/env bash
# The page with a real screen reader, as e2e-orca.sh runs the desktop program: Orca in German
# with its speech written down (scripts/lib/orca.sh), on a private X server, a private D-Bus
# session with the accessibility bus and a private home; Debian's Chromium, not headless, opens
# the page as an app window with its accessibility on, and
# tests/e2e/screenreader/hear_page_with_orca.py plays one table with the game's own keys, sent
# as X input as a person types them, and checks what Orca said against the table it reads from
# the page over the bus.
#
#   e2e-orca-web.sh --site DIR [--keep DIR]
#
# --site is the page's folder as make web writes it (build/web); a copy of it is served on
# 127.0.0.1 at a free port. --keep copies the run's files there: spoken.jsonl (what Orca said),
# orca-debug.txt, chromium.log.
#
# A missing tool is a failure, not a skip: scripts/setup.sh installs all of them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/a11ybus.sh"
source "$here/lib/orca.sh"

chromium=/usr/bin/chromium
ORCA_MORE_TOOLS="node $chromium"
[ "${1:-}" = --in-session ] || orca_enter_session e2e-orca-web "${BASH_SOURCE[0]}" "$@"
tmp=$2
shift 2

site= keep=
while (($#)); do
    case $1 in
    --site) site=$2 ;;
    --keep) keep=$2 ;;
    *) xs_fail "unknown argument $1" ;;
    esac
    shift 2
done
[ -f "$site/index.html" ] || xs_fail "no page in '$site' (make web)"

server_pid=
finish() {
    local status=$?
    xs_stop_all
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    orca_stop
    a11y_stop_bus
    ((status == 0)) || orca_show_speech
    xs_end_run "$status" "$tmp" "$keep"
}
trap finish EXIT

# The page's folder served as a static host serves it, at a port the system chooses.
cp -r "$site" "$tmp/site"
node --input-type=module -e "
    const { startStaticServer } = await import('$here/web/static-server.mjs');
    const server = await startStaticServer(process.argv[1]);
    console.log(server.url);
" "$tmp/site" >"$tmp/server.url" 2>"$tmp/server.log" &
server_pid=$!
xs_poll 10 test -s "$tmp/server.url" || {
    cat "$tmp/server.log" >&2
    xs_fail "the page's server did not start"
}
url=$(cat "$tmp/server.url")

xs_start_xvfb 800x600 "$tmp"
a11y_start_bus "$tmp"
orca_start_speech "$tmp"
orca_start "$tmp"

# From here on Orca speaks about the page. A fresh profile; no first-run pages, no traffic of the
# browser's own, no keyring to ask for; German as the browser's language, as the page's.
# Chromium's sandbox refuses to start as root. Debian's Chromium shows itself in English without
# its translations (chromium-l10n), whatever --lang says, and offers to translate a German page
# (German among the languages its user reads is not enough): German is a language it does not
# offer to translate.
mkdir -p "$tmp/profile/Default"
echo '{"translate_blocked_languages": ["de"]}' >"$tmp/profile/Default/Preferences"
flags=(--force-renderer-accessibility "--app=$url" --lang=de "--user-data-dir=$tmp/profile"
    --no-first-run --disable-background-networking --disable-component-update --disable-sync
    --disable-quic --disable-gpu --password-store=basic --window-position=0,0 --window-size=760,400)
(($(id -u) != 0)) || flags+=(--no-sandbox)
xs_start_program "$tmp" "$tmp/chromium.log" \
    env LANG=$ORCA_LOCALE LC_ALL=$ORCA_LOCALE LANGUAGE=de "$chromium" "${flags[@]}"
xs_find_main Quendelhof 30
# No window manager: it would give the new window the keyboard; from here on only keys.
xs_focus "$XS_MAIN"

"$ORCA_PYTHON" -B "$ORCA_SCREENREADER/hear_page_with_orca.py" --pid "$XS_PID" --speech "$ORCA_SPOKEN" ||
    xs_fail "what Orca said is not what a blind player should hear"
xs_program_alive || xs_fail "Chromium ended"
echo "e2e-orca-web passed"
