#!/usr/bin/env bash
# Start-up to the first painted frame, and peak memory, of the program beside two floors built in
# this project: a bare Qt window of the same size, and the same window with one push button and
# one multi-line text box holding two lines (what any window with text pays for its fonts and
# style). Each run is a whole process, timed from outside; the three take turns, each round in a
# rotated order, so that a drift of the machine touches all alike.
#
# The program is the one players get (its own main, ended at the first frame by one more linked
# file; see bench/CMakeLists.txt), run as after an install: the build is installed into a
# temporary prefix, whose icon theme the desktop searches ($XDG_DATA_DIRS) and whose picture
# folder the program starts in, as its launcher does.
#
#   bench/startup.sh [build directory] [runs] [platform]   (default: build/release, 21, offscreen)
#
# The platform is offscreen or xcb; xcb uses the display in DISPLAY, or starts a private Xvfb
# when there is none. PROGRAM=path puts another build of the program in its place (to compare a
# change with what it replaces). The processor time (user + system) is shown beside the wall
# time: on a busy machine it is the steadier of the two.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(realpath "${1:-build/release}")
runs=${2:-21}
export QT_QPA_PLATFORM=${3:-${QT_QPA_PLATFORM:-offscreen}}
names=(program text bare)
declare -A binary=(
    [program]="${PROGRAM:-$build/bench/quendelhof-first-frame}"
    [text]="$build/bench/text-window"
    [bare]="$build/bench/bare-window"
)

work=$(mktemp -d)
finish() {
    if [ -n "${XS_XVFB_PID:-}" ]; then
        xs_stop_all
    fi
    rm -rf "$work"
}
trap finish EXIT
# shellcheck source=bench/install-for-players.sh
source "$here/install-for-players.sh"
install_for_players "$build" "$work"

if [ "$QT_QPA_PLATFORM" = xcb ] && [ -z "${DISPLAY:-}" ]; then
    source "$here/../scripts/lib/xsession.sh"
    xs_start_xvfb 1024x768 "$work"
fi

# One run: prints wall milliseconds, peak resident kilobytes and processor milliseconds (user +
# system), from the start of the process to its end, as the kernel counts them for it.
run_once() {
    (cd "$pictures" && python3 -c '
import os, sys, time
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
start = time.perf_counter()
pid = os.posix_spawn(sys.argv[1], sys.argv[1:], os.environ, file_actions=actions)
_, status, usage = os.wait4(pid, 0)
wall = time.perf_counter() - start
print("%.2f %d %.2f" % (wall * 1000, usage.ru_maxrss, (usage.ru_utime + usage.ru_stime) * 1000))
' "$1")
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for name in "${names[@]}"; do
    run_once "${binary[$name]}" >/dev/null # warms the file cache
    : >"$work/.$name"
done
for ((i = 0; i < runs; ++i)); do
    for ((j = 0; j < ${#names[@]}; ++j)); do
        name=${names[(i + j) % ${#names[@]}]}
        run_once "${binary[$name]}" >>"$work/.$name"
    done
done

report() {
    local name=$1
    printf '%-8s first frame %8.2f ms   peak memory %7.2f MiB   processor %7.2f ms\n' "$name" \
        "$(cut -d' ' -f1 "$work/.$name" | median)" \
        "$(cut -d' ' -f2 "$work/.$name" | median | awk '{ print $1 / 1024 }')" \
        "$(cut -d' ' -f3 "$work/.$name" | median)"
}
ratio() {
    local floor=$1
    paste -d' ' "$work/.program" "$work/.$floor" |
        awk '{ print $1 / $4, $2 / $5, ($6 > 0 ? $3 / $6 : 1) }' >"$work/.ratios"
    printf 'program / %-4s   first frame %7.3f     peak memory %7.3f     processor %7.3f\n' "$floor" \
        "$(cut -d' ' -f1 "$work/.ratios" | median)" "$(cut -d' ' -f2 "$work/.ratios" | median)" \
        "$(cut -d' ' -f3 "$work/.ratios" | median)"
}
echo "platform $QT_QPA_PLATFORM, $runs alternating runs each, medians; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for name in "${names[@]}"; do
    report "$name"
done
echo "ratios, median of the pairs of one round:"
ratio text
ratio bare
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -n "${SHOW_RUNS:-}" ]; then
    paste -d' ' "$work/.program" "$work/.text" "$work/.bare" |
        sed 's/^/program ms KiB cpu-ms, text ms KiB cpu-ms, bare ms KiB cpu-ms: /'
fi
