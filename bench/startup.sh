#!/usr/bin/env bash
# Start-up to the first painted frame, and peak memory, of the program beside a bare Qt window
# of the same size, both built in this project. Each run is a whole process, timed from outside;
# the two take turns so that a drift of the machine touches both alike.
#
#   bench/startup.sh [build directory] [runs]      (default: build/release, 21 runs)
#
# Uses the platform in QT_QPA_PLATFORM, offscreen when it is not set (xcb needs a DISPLAY).
set -euo pipefail
build=$(realpath "${1:-build/release}")
runs=${2:-21}
program="$build/bench/quendelhof-first-frame"
bare="$build/bench/bare-window"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
"$build/pictures/draw-pictures" "$pictures" >/dev/null 2>&1

# One run: prints wall milliseconds and peak resident kilobytes.
run_once() {
    local start end
    start=$EPOCHREALTIME
    (cd "$pictures" && /usr/bin/time -f %M -o "$pictures/.peak" "$1" >/dev/null 2>&1)
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" -v k="$(cat "$pictures/.peak")" \
        'BEGIN { printf "%.2f %d\n", (e - s) * 1000, k }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_once "$program" >/dev/null # warm the file cache for both
run_once "$bare" >/dev/null
: >"$pictures/.program"
: >"$pictures/.bare"
for ((i = 0; i < runs; ++i)); do
    run_once "$program" >>"$pictures/.program"
    run_once "$bare" >>"$pictures/.bare"
done

report() {
    local name=$1 file=$2
    printf '%-10s first frame %8.2f ms   peak memory %7.1f MiB\n' "$name" \
        "$(cut -d' ' -f1 "$file" | median)" "$(cut -d' ' -f2 "$file" | median | awk '{ print $1 / 1024 }')"
}
echo "platform $QT_QPA_PLATFORM, $runs runs each, medians"
report program "$pictures/.program"
report bare "$pictures/.bare"
paste -d' ' "$pictures/.program" "$pictures/.bare" |
    awk '{ print $1 / $3, $2 / $4 }' >"$pictures/.ratios"
printf 'ratio      first frame %8.3f      peak memory %7.3f   (program / bare, median of pairs)\n' \
    "$(cut -d' ' -f1 "$pictures/.ratios" | median)" "$(cut -d' ' -f2 "$pictures/.ratios" | median)"
if [ -n "${SHOW_RUNS:-}" ]; then
    paste -d' ' "$pictures/.program" "$pictures/.bare" | sed 's/^/program ms, KiB, bare ms, KiB: /'
fi
