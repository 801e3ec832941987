#!/usr/bin/env bash
# Where the start-up goes: the program and the window-with-text floor each run once under
# callgrind to the first painted frame, and the instructions of each are listed by function,
# inclusive (the function and all it calls), largest first. Instruction counts do not depend on
# the load of the machine, so the two can be compared on a busy one.
#
#   bench/startup-profile.sh [build directory] [lines]   (default: build/release, 25 lines)
#
# Uses the platform in QT_QPA_PLATFORM, offscreen when it is not set; xcb needs DISPLAY. Both
# run as after an install (bench/install-for-players.sh); PROGRAM=path profiles another build of
# the program in its place.
set -eu # no pipefail: head ends the listing early
build=$(realpath "${1:-build/release}")
lines=${2:-25}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
command -v valgrind >/dev/null || {
    echo "valgrind is missing" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=bench/install-for-players.sh
source "$(dirname "${BASH_SOURCE[0]}")/install-for-players.sh"
install_for_players "$build" "$work"

declare -A binary=(
    [quendelhof-first-frame]="${PROGRAM:-$build/bench/quendelhof-first-frame}"
    [text-window]="$build/bench/text-window"
)
for name in quendelhof-first-frame text-window; do
    (cd "$pictures" &&
        valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "${binary[$name]}" \
            >/dev/null 2>"$work/$name.log")
    total=$(sed -n 's/^summary: //p' "$work/$name.out")
    echo "== $name: $total instructions in all, on $QT_QPA_PLATFORM; inclusive, largest first"
    callgrind_annotate --inclusive=yes --threshold=100 "$work/$name.out" >"$work/$name.txt" 2>&1
    sed -n '/^Ir/,$p' "$work/$name.txt" | sed '1,2d' | grep -v -e '^$' -e '???:0x' |
        head -n "$lines" | sed -E 's/ \[[^]]*\]//g' | cut -c1-150
done
