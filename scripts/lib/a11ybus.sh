# The desktop's accessibility bus (AT-SPI) on the private session bus of an end-to-end run.
# Sourced after xsession.sh by the scripts that read the program through the bus.

A11Y_BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
A11Y_LAUNCHER_PID=

# a11y_stop_tree PID: ends the process and everything it started, children first.
a11y_stop_tree() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        a11y_stop_tree "$child"
    done
    kill "$1" 2>/dev/null || true
}

a11y_bus_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

# a11y_start_bus DIR: starts the bus launcher, which starts a bus of its own and the registry;
# waits until the session bus knows it. Its output goes to DIR/atspi.log.
a11y_start_bus() {
    "$A11Y_BUS_LAUNCHER" --launch-immediately </dev/null >"$1/atspi.log" 2>&1 &
    A11Y_LAUNCHER_PID=$!
    xs_poll 10 a11y_bus_is_up || {
        cat "$1/atspi.log" >&2
        xs_fail "the accessibility bus did not come up"
    }
}

a11y_stop_bus() {
    [ -n "$A11Y_LAUNCHER_PID" ] && a11y_stop_tree "$A11Y_LAUNCHER_PID"
    A11Y_LAUNCHER_PID=
}
