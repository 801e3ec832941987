#!/usr/bin/env bash
# A deal and the bonus cards on a slow network, in headless Chromium: each request of the page
# and of its service worker waits a latency before its answer comes (the DevTools protocol's
# Network.emulateNetworkConditions; 150 ms and 50 ms, and 0 for what the page itself takes;
# throughput unlimited unless THROUGHPUT gives kbit/s). Times, from a trusted click to what it
# brings: "Karten ziehen" until the notice box is open, a click on the pile that takes the 2
# until the next notice, on the pile that takes the 1 until its news (slow-network.mjs and
# table-play.mjs say how). Each round serves
# each site on a new origin: a first visit, fresh from the server, played as soon as its window
# is ready (the worker it registers installs itself meanwhile; SETTLE=1 waits until its install
# is done and the network quiet), then a repeat visit in a new tab with the worker in control.
# Prints min, median and max of each and of the pairwise ratios (program / earlier, the two
# sites' same visit in one round), and the program's medians at the first latency beside their
# goal.
#
#   bench/web/slow-network.sh [site] [rounds] [earlier site]   (default: build/web, 7, none)
#   LATENCY="150 50 0" THROUGHPUT= SETTLE=                      (the defaults)
#
# The site is what `make web` writes; an earlier site (a copy of build/web from another commit)
# plays its turns too.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
site=$(realpath "${1:-build/web}")
rounds=${2:-7}
earlier=${3:+$(realpath "$3")}
latencies=${LATENCY:-150 50 0}
[ -f "$site/index.html" ] || { echo "slow-network.sh: no page in $site (make web)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$site" "$work/program"
if [ -n "$earlier" ]; then
    [ -f "$earlier/index.html" ] || { echo "slow-network.sh: $earlier holds no index.html" >&2; exit 1; }
    cp -r "$earlier" "$work/earlier"
fi

echo "headless Chromium, $rounds rounds of a first and a repeat visit each;" \
    "latency per request: ${latencies// / ms, } ms (page and worker);" \
    "throughput: ${THROUGHPUT:-unlimited}${THROUGHPUT:+ kbit/s}"
played="as soon as its window is ready, while the worker it registers installs itself"
[ -z "${SETTLE:-}" ] || played="once the worker it registered has installed itself"
echo "first visit: a new origin, the page fresh from the server, played $played;"
echo "repeat visit: a new tab on the same origin, the worker in control;" \
    "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
node "$here/slow-network.mjs" --root "$work" --rounds "$rounds" --latency "${latencies// /,}" \
    ${THROUGHPUT:+--throughput "$THROUGHPUT"} ${SETTLE:+--settle} >"$work/visits.json"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$work/visits.json" <<'PY'
import json, statistics, sys
visits = [json.loads(line) for line in open(sys.argv[1])]
Goal = 400
steps = (("deal", "deal, click to the notice"), ("two", "the 2 on a pile, click to the notice"),
         ("one", "the 1 on a pile, click to the news"))

def row(name, values, digits=1):
    print("  %-46s %9.*f %9.*f %9.*f" % (name, digits, min(values), digits,
                                         statistics.median(values), digits, max(values)))

def of(site, latency, visit):
    return sorted((v for v in visits if (v["site"], v["latency"], v["visit"]) == (site, latency, visit)),
                  key=lambda v: v["round"])

sites = [s for s in ("program", "earlier") if any(v["site"] == s for v in visits)]
latencies = list(dict.fromkeys(v["latency"] for v in visits))
for latency in latencies:
    for visit in ("first", "repeat"):
        runs = {site: of(site, latency, visit) for site in sites}
        controlled = ", ".join("%s %d of %d" % (site, sum(v["controlled"] for v in runs[site]),
                                              len(runs[site])) for site in sites)
        print()
        print("latency %d ms, %s visit (the worker in control at the deal: %s)"
              % (latency, visit, controlled))
        print("  %-46s %9s %9s %9s" % ("(ms from the click)", "min", "median", "max"))
        for site in sites:
            for step, name in steps:
                row("%s: %s" % (site, name), [v[step]["ms"] for v in runs[site]])
        if "earlier" in runs:
            for step, name in steps:
                row("ratio program / earlier: %s" % step,
                    [p[step]["ms"] / e[step]["ms"] for p, e in zip(runs["program"], runs["earlier"])], 2)
        asked = ", ".join("%s %g" % (site, statistics.median(v[step]["pictures"] for v in runs[site]
                                                            for step, _ in steps)) for site in sites)
        print("  picture files asked for by a refresh (median): " + asked)
        # Where the program's time goes: until its first picture was asked for, until the
        # last one had come, and the rest until the box or the news.
        for step, _ in steps:
            row("program, %s: first picture asked" % step, [v[step]["firstAsked"] for v in runs["program"]])
            row("program, %s: last picture answered" % step, [v[step]["lastAnswered"] for v in runs["program"]])
        row("press to click (the bench's mouse, not the page)",
            [v[step]["pressed"] for site in sites for v in runs[site] for step, _ in steps])
print()
latency = latencies[0]
print("goals at %d ms a request (the program's medians; the goal: at most %d ms each)" % (latency, Goal))
for visit in ("first", "repeat"):
    for step, name in steps[:2]:
        median = statistics.median(v[step]["ms"] for v in of("program", latency, visit))
        beside = ""
        if "earlier" in sites:
            beside = "; earlier %.0f ms" % statistics.median(v[step]["ms"] for v in of("earlier", latency, visit))
        print("  %-6s visit, %-38s %6.0f ms  %s%s" % (visit, name + ":", median,
              "met" if median <= Goal else "MISSED", beside))
# What the delay itself adds, where the sites were timed without one too: on a loaded machine the
# page's own share grows, the network's stays.
if 0 in latencies and latency != 0:
    print("the same without a delay, and what %d ms a request adds (the program's medians)" % latency)
    for visit in ("first", "repeat"):
        for step, name in steps:
            slow = statistics.median(v[step]["ms"] for v in of("program", latency, visit))
            quick = statistics.median(v[step]["ms"] for v in of("program", 0, visit))
            print("  %-6s visit, %-38s %6.0f ms, adds %4.0f ms" % (visit, name + ":", quick, slow - quick))
PY
