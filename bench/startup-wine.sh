#!/usr/bin/env bash
# Start-up to the first complete frame (the window and every control on it painted), and peak
# memory, of the Windows program under wine beside a floor: a bare Windows window of the same
# size with one push button and one two-line text box (bench/win32/FloorWindow.cpp), started
# with the program's manifest. Each run is a whole wine process, timed from outside; the two
# take turns, so that a drift of the machine touches both alike. Prints the medians, the
# median of the pairwise ratios (program / floor), the middle half of those ratios and the
# ratio of the fastest quarters of both. On a shared machine a run strays by tens of per cent,
# and only many pairs pin the median down to about one; what the machine adds only slows a run
# down, so the fastest runs come nearest to what each start costs.
#
#   bench/startup-wine.sh [windows build directory] [runs]   (default: build/windows-release, 61)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(realpath "${1:-build/windows-release}")
runs=${2:-61}
source "$here/../scripts/lib/xsession.sh"
source "$here/../scripts/lib/wine.sh"

work=$(mktemp -d)
finish() {
    wineserver -k 2>/dev/null || true
    xs_stop_all
    rm -rf "$work"
}
trap finish EXIT
pictures=$work/pictures
"$here/../build/release/pictures/draw-pictures" "$pictures" >/dev/null 2>&1 ||
    "$here/../build/debug/pictures/draw-pictures" "$pictures" >/dev/null 2>&1
cp "$build/bench/win32/quendelhof-first-frame.exe" "$build/bench/win32/floor-window.exe" "$pictures/"
[ -n "${DISPLAY:-}" ] || xs_start_xvfb 1024x768 "$work"
wine_prepare "${WINE_BENCH_PREFIX:-$work/prefix}"
# The wine server stays up between runs, as it does on a desktop where wine is in use.
wineserver -p
wine cmd /c exit >/dev/null 2>&1

# One run: wall milliseconds and peak resident kilobytes of the wine process.
run_once() {
    (cd "$pictures" && python3 -c '
import os, sys, time
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)]
start = time.perf_counter()
pid = os.posix_spawnp("wine", ["wine"] + sys.argv[1:], os.environ, file_actions=actions)
_, status, usage = os.wait4(pid, 0)
print("%.2f %d" % ((time.perf_counter() - start) * 1000, usage.ru_maxrss))
' "$1")
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_once quendelhof-first-frame.exe >/dev/null
run_once floor-window.exe >/dev/null
: >"$work/pairs"
for ((i = 0; i < runs; i++)); do
    if ((i % 2 == 0)); then
        read -r pt pm <<<"$(run_once quendelhof-first-frame.exe)"
        read -r ft fm <<<"$(run_once floor-window.exe)"
    else
        read -r ft fm <<<"$(run_once floor-window.exe)"
        read -r pt pm <<<"$(run_once quendelhof-first-frame.exe)"
    fi
    echo "$pt $pm $ft $fm" >>"$work/pairs"
done
measured() { awk -v c="$1" '{ print $c }' "$work/pairs"; }
ratios() { awk -v a="$1" -v b="$2" '{ printf "%.4f\n", $a / $b }' "$work/pairs"; }
# The first (1) or the third (3) quartile of the values on standard input.
quartile() { sort -n | awk -v q="$1" '{ v[NR] = $1 } END { print v[int((q * NR + 3) / 4)] }'; }
quotient() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a / b }'; }
middleHalf() { echo "$(ratios "$1" "$2" | quartile 1)-$(ratios "$1" "$2" | quartile 3)"; }
fastestQuarters() { quotient "$(measured "$1" | quartile 1)" "$(measured "$2" | quartile 1)"; }
size=$(stat -c %s "$build/window/quendelhof.exe")
printf '%-24s %14s %14s\n' "" "time (ms)" "peak (KiB)"
printf '%-24s %14s %14s\n' "program" "$(measured 1 | median)" "$(measured 2 | median)"
printf '%-24s %14s %14s\n' "floor" "$(measured 3 | median)" "$(measured 4 | median)"
printf '%-24s %14s %14s\n' "median ratio" "$(ratios 1 3 | median)" "$(ratios 2 4 | median)"
printf '%-24s %14s %14s\n' "middle half of ratios" "$(middleHalf 1 3)" "$(middleHalf 2 4)"
printf '%-24s %14s %14s\n' "fastest quarters' ratio" "$(fastestQuarters 1 3)" "$(fastestQuarters 2 4)"
echo "runs: $runs pairs; quendelhof.exe: $size bytes"
