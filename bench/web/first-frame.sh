#!/usr/bin/env bash
# The page's first frame in headless Chromium beside a floor built in this project: a page with
# one button, one text box and a canvas of the window's client size that a tiny WebAssembly
# module fills (bench/web/floor-page.*). Both are served on 127.0.0.1; each run loads one page
# in a fresh browser context (no HTTP cache, no service worker from an earlier run), the two
# take turns, each round in a rotated order. The first frame is the frame after the window is
# shown, painted (first-frame.mjs says how it is taken); "shown" is the program's time to the
# end of its start-up, when it waits for its first event. Prints min, median and max of each
# and of the pairwise ratios (program / floor, the two runs of one round).
#
#   bench/web/first-frame.sh [site] [web build directory] [runs] [earlier site]
#                            (default: build/web, build/web-release, 21, none)
#
# The site is what `make web` writes; the floor is built in the web build by
# `cmake --build --preset web --target floor-page`. An earlier site (a copy of build/web from
# another commit) takes its turns too, and the program's first frame is compared with its own.
# TRACE=1 traces every load in Chromium, which slows each, and prints besides where each page's
# main thread spent the time to its first frame (bench/web/main-thread.mjs): busy in all, of it
# compiling WebAssembly functions on their first call, style and layout, paint and commit.
# PARTS=1 times the site once more with its start pictures (the page's data-read-ahead) served
# empty, as files of length 0, which the program reads and draws nothing of: what is left is the
# window without them, and the difference is what reading and drawing the pictures costs.
# REPEAT=N follows each first visit with N repeat visits on the same origin, each in a new tab of
# the same browser context, as a start from the home screen: the program's first visit is left to
# settle first (its service worker installed and active, the server quiet for a second), so that
# the worker answers the repeat visits; the floor's are answered by the server (revalidating
# the browser's copies). Prints the repeat visits' first frames too, against the floor's repeat
# visits and against the same round's first visit, and the goal: a repeat visit no slower.
# With an earlier site, the goal of a first visit is printed too: no slower than the earlier's.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
site=$(realpath "${1:-build/web}")
build=$(realpath "${2:-build/web-release}")
runs=${3:-21}
earlier=${4:+$(realpath "$4")}
floor=$build/bench/web
for file in "$site/index.html" "$floor"/floor-page.{html,js,wasm}; do
    if [ ! -f "$file" ]; then
        echo "first-frame.sh: $file is missing (make web;" \
            "cmake --build --preset web --target floor-page)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$site" "$work/program"
mkdir "$work/floor"
cp "$floor/floor-page.js" "$floor/floor-page.wasm" "$work/floor/"
cp "$floor/floor-page.html" "$work/floor/index.html"
if [ -n "${PARTS:-}" ]; then
    cp -r "$site" "$work/no-pictures"
    read -ra start_pictures < <(sed -n 's/.*data-read-ahead="\([^"]*\)".*/\1/p' "$site/index.html")
    if [ ${#start_pictures[@]} -eq 0 ]; then
        echo "first-frame.sh: $site/index.html names no start pictures" >&2
        exit 1
    fi
    for picture in "${start_pictures[@]}"; do
        : >"$work/no-pictures/$picture"
    done
fi
if [ -n "$earlier" ]; then
    [ -f "$earlier/index.html" ] || { echo "first-frame.sh: $earlier holds no index.html" >&2; exit 1; }
    cp -r "$earlier" "$work/earlier"
fi

repeats=${REPEAT:-0}
echo "headless Chromium, $runs rounds of one first visit each${REPEAT:+, each followed by repeat visits: $repeats};" \
    "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
node "$here/first-frame.mjs" --root "$work" --runs "$runs" ${TRACE:+--trace} --repeat "$repeats" \
    >"$work/runs.json"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work/runs.json" <<'PY'
import json, statistics, sys
visits = [json.loads(line) for line in open(sys.argv[1])]
runs = [r for r in visits if r["visit"] == "first"]
repeats = [r for r in visits if r["visit"] == "repeat"]
program = [r for r in runs if r["page"] == "program"]
floor = [r for r in runs if r["page"] == "floor"]
def row(name, values):
    digits = 2 if name.startswith("ratio") else 1
    print("%-38s %9.*f %9.*f %9.*f" % (name, digits, min(values), digits,
                                       statistics.median(values), digits, max(values)))
print("%-38s %9s %9s %9s" % ("(ms from navigation start)", "min", "median", "max"))
row("program: first frame", [r["frame"] for r in program])
row("floor: first frame", [r["frame"] for r in floor])
row("ratio program / floor", [p["frame"] / f["frame"] for p, f in zip(program, floor)])
row("program: end of start-up", [r["shown"] for r in program])
row("floor: window shown", [r["shown"] for r in floor])
# The sites timed besides, each by the name its rows take: an earlier one, the one without its
# start pictures.
others = [(name, [r for r in runs if r["page"] == page])
          for name, page in (("earlier", "earlier"), ("no pictures", "no-pictures"))]
others = [(name, site) for name, site in others if site]
for name, site in others:
    row("%s: first frame" % name, [r["frame"] for r in site])
    row("ratio %s / floor" % name, [s["frame"] / f["frame"] for s, f in zip(site, floor)])
    row("ratio program / %s" % name, [p["frame"] / s["frame"] for p, s in zip(program, site)])
painted = [(p["contentfulPaint"], f["contentfulPaint"]) for p, f in zip(program, floor)]
if all(p is not None and f is not None for p, f in painted):
    row("program: first contentful paint", [p for p, _ in painted])
    row("floor: first contentful paint", [f for _, f in painted])
    row("ratio of the contentful paints", [p / f for p, f in painted])
# Where the time goes: when each page's files were asked for and arrived (those the page asked
# for before its window was shown, in every run).
for name, page in (("program", program), ("floor", floor)):
    print(name + ":")
    early = [{f["name"]: f for f in r["files"] if f["asked"] < r["shown"]} for r in page]
    common = set.intersection(*(set(files) for files in early))
    for file in sorted(common, key=lambda name: statistics.median(f[name]["asked"] for f in early)):
        for moment in ("asked", "arrived"):
            row("  %s %s" % (file, moment), [files[file][moment] for files in early])
# Repeat visits: each against the floor's repeat visit of the same round and place, and against
# its own round's first visit.
if repeats:
    def repeated(page):
        return [r for r in repeats if r["page"] == page]
    def first_of(page):
        return {r["round"]: r for r in runs if r["page"] == page}
    floor_again = repeated("floor")
    print("repeat visits:")
    row("floor: first frame", [r["frame"] for r in floor_again])
    for name, page in [("program", "program")] + [(n, s[0]["page"]) for n, s in others]:
        again, first = repeated(page), first_of(page)
        row("%s: first frame" % name, [r["frame"] for r in again])
        row("ratio %s / floor" % name, [r["frame"] / f["frame"] for r, f in zip(again, floor_again)])
        row("ratio %s repeat / first visit" % name, [r["frame"] / first[r["round"]]["frame"] for r in again])
    again, first = repeated("program"), first_of("program")
    row("program: end of start-up", [r["shown"] for r in again])
    early = [{f["name"]: f for f in r["files"] if f["asked"] < r["shown"]} for r in again]
    common = set.intersection(*(set(files) for files in early))
    print("program, repeat visits:")
    for file in sorted(common, key=lambda name: statistics.median(f[name]["asked"] for f in early)):
        for moment in ("asked", "arrived"):
            row("  %s %s" % (file, moment), [files[file][moment] for files in early])
    ratio = statistics.median(r["frame"] / first[r["round"]]["frame"] for r in again)
    print("goal: a repeat visit's first frame no slower than a first visit's: median ratio %.2f, %s"
          % (ratio, "met" if ratio <= 1 else "MISSED"))
earlier = [r for r in runs if r["page"] == "earlier"]
if earlier:
    ratio = statistics.median(p["frame"] / e["frame"] for p, e in zip(program, earlier))
    print("goal: a first visit's first frame no slower than the earlier site's: median ratio %.2f, %s"
          % (ratio, "met" if ratio <= 1 else "MISSED"))
# Where the main thread spent the time, on traced loads.
if all("mainThread" in r for r in visits):
    sites = [("program", program), ("floor", floor)] + others
    if repeats:
        sites += [(name + ", repeat visits", [r for r in repeats if r["page"] == site[0]["page"]])
                  for name, site in sites]
    for name, page in sites:
        print("main thread to the first frame, %s:" % name)
        row("  busy", [r["mainThread"]["busy"] for r in page])
        row("  wasm compiled on first call", [r["mainThread"]["wasmCompileLazy"] for r in page])
        row("  functions so compiled", [r["mainThread"]["wasmFirstCalls"] for r in page])
        row("  style and layout", [r["mainThread"]["styleAndLayout"] for r in page])
        row("  paint and commit", [r["mainThread"]["paintAndCommit"] for r in page])
PY
