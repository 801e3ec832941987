#!/usr/bin/env bash
# Runs a command as a program runs beside a screen reader: on a private X server and a private
# D-Bus session with the desktop's accessibility bus, Qt on X11 with its accessibility on.
#
#   with-a11y-bus.sh COMMAND [ARGS...]
#
# Exits with the command's status. A missing tool is a failure, not a skip (scripts/setup.sh
# installs them); by hand, QUENDELHOF_ALLOW_SKIP=1 skips (77).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/xsession.sh"
source "$here/lib/a11ybus.sh"

if [ "${1:-}" != --in-session ]; then
    source "$here/lib/require.sh"
    require_tools with-a11y-bus Xvfb xdotool dbus-run-session dbus-send
    [ -x "$A11Y_BUS_LAUNCHER" ] ||
        require_or_skip with-a11y-bus "missing $A11Y_BUS_LAUNCHER (at-spi2-core)"
    exec dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$@"
fi
shift

tmp=$(mktemp -d)
finish() {
    local status=$?
    xs_stop_all
    a11y_stop_bus
    rm -rf "$tmp"
    exit "$status"
}
trap finish EXIT
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime
xs_start_xvfb 640x480 "$tmp"
a11y_start_bus "$tmp"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
