#!/usr/bin/env bash
# The page's sizes: the program's code (quendelhof.js and quendelhof.wasm) under gzip -9, and
# the bytes on the wire of a first visit through one table (the page opens, then a deal and both
# bonus cards by trusted clicks), pictures included, as headless Chromium asks for them on a
# fresh profile from a host that does not compress (sizes.mjs: the page's and its service
# worker's requests through the protocol, and what the server sent for each file, whoever
# asked). Prints the requests, what the server sent by file (each file also under gzip -9 once
# for every time the server sent it whole; a 304 sends no body), that no answer was compressed,
# and the bytes on the wire by who asked (page, worker) and by kind (pictures, the program's
# code, the rest), the totals beside their goals. The table is played once the worker has
# installed itself and the network is quiet; PLAY=at-once plays it as soon as the window is
# ready, while the worker installs itself.
#
#   bench/web/sizes.sh [site] [settle seconds]   (default: build/web, 3)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
site=$(realpath "${1:-build/web}")
settle=${2:-3}
[ -f "$site/index.html" ] || { echo "sizes.sh: no page in $site (make web)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$site" "$work/site"
node "$here/sizes.mjs" --site "$work/site" --settle "$settle" --play "${PLAY:-settled}" \
    >"$work/visit.json"
python3 - "$work/site" "$work/visit.json" <<'PY'
import gzip, json, os, sys
site, visit = sys.argv[1], sys.argv[2]
lines = [json.loads(line) for line in open(visit)]
requests = [line for line in lines if "by" in line]
sent = {line["server"]: line for line in lines if "server" in line}

def file_of(name):
    return os.path.join(site, "index.html" if name == "(page)" else name)

def gzip_size(name):
    with open(file_of(name), "rb") as content:
        return len(gzip.compress(content.read(), 9))

kib = lambda size: size / 1024
code = sum(gzip_size(name) for name in ("quendelhof.js", "quendelhof.wasm"))
print("program's code (quendelhof.js + quendelhof.wasm), gzip -9: %.1f KiB" % kib(code))
print()
print("the requests of the first visit through one table, as the protocol saw them:")
print("  (received: the bytes that came for the request, headers included; a service worker's")
print("  own script shows no status)")
print("  %-16s %-24s %6s %10s  %s" % ("by", "file", "status", "received", "answered from"))
for request in requests:
    print("  %-16s %-24s %6s %10d  %s" % (request["by"], request["url"], request["status"] or "-",
          request["encoded"], request.get("failed") or request["cache"] or "network"))
print()
print("what the server sent, by file:")
print("  %-24s %8s %10s %10s %12s" % ("file", "requests", "sent", "file size", "gzip -9 sent"))
total_sent = total_gzip = 0
for name, count in sent.items():
    size = os.path.getsize(file_of(name))
    bodies = count["bytes"] // size if size else 0
    packed = bodies * gzip_size(name)
    total_sent += count["bytes"]
    total_gzip += packed
    print("  %-24s %8d %10d %10d %12d" % (name, count["requests"], count["bytes"], size, packed))
print("  %-24s %8s %10d %10s %12d" % ("all", "", total_sent, "", total_gzip))
print()
print("bodies sent: %.1f KiB as they are; on a host that compresses, %.1f KiB under gzip -9"
      " (goal under 200)" % (kib(total_sent), kib(total_gzip)))
seen = {request["url"] for request in requests}
unseen = sorted(name for name in sent if name not in seen)
if unseen:
    print("sent, but not in the protocol's record: " + ", ".join(unseen))

print()
compressed = ["%s (by %s, %s)" % (r["url"], r["by"], r["encoding"]) for r in requests if r["encoding"]]
compressed += ["%s (%d answers)" % (name, count["compressed"]) for name, count in sent.items()
               if count["compressed"]]
print("compressed answers: " + (", ".join(compressed) if compressed else
                                "none (the server sent every body as it is)"))

# On the wire: the protocol's count for each request the network answered (headers and body),
# by who asked; the server's, whoever asked (its bodies and headers), beside it.
def kind_of(name):
    if name.endswith(".bmp"):
        return "pictures"
    return "code" if name in ("quendelhof.js", "quendelhof.wasm") else "rest"
kinds = (("pictures", "pictures (*.bmp)"), ("code", "program's code (quendelhof.js, .wasm)"),
         ("rest", "the rest (page, styles, scripts, manifest, worker, icons)"))
wire = {(who, kind): 0 for who in ("page", "service worker") for kind, _ in kinds}
for request in requests:
    if not request["cache"] and not request.get("failed"):
        wire[request["by"], kind_of(request["url"])] += request["encoded"]
server = {kind: 0 for kind, _ in kinds}
for name, count in sent.items():
    server[kind_of(name)] += count["bytes"] + count["headers"]
icons = sum(count["bytes"] + count["headers"] for name, count in sent.items() if name.endswith(".png"))
print()
print("bytes on the wire of the first visit through one table, in KiB (headers and bodies):")
print("  (page and worker: as the protocol counted what the network answered them; the server:")
print("  what it sent, whoever asked, the worker's own script and the browser's requests too)")
print("  %-58s %8s %8s %8s" % ("", "page", "worker", "server"))
for kind, name in kinds:
    print("  %-58s %8.1f %8.1f %8.1f" % (name, kib(wire["page", kind]),
          kib(wire["service worker", kind]), kib(server[kind])))
print("  %-58s %8s %8s %8.1f" % ("  of it the icons (*.png)", "", "", kib(icons)))
print("  %-58s %8.1f %8.1f %8.1f" % ("all", kib(sum(wire["page", k] for k, _ in kinds)),
      kib(sum(wire["service worker", k] for k, _ in kinds)), kib(sum(server.values()))))
print()
def goal(name, value, limit):
    print("%-40s %7.1f KiB (goal at most %d KiB) %s" % (name, kib(value), limit,
          "met" if kib(value) <= limit else "MISSED"))
goal("first visit through one table, all:", sum(server.values()), 350)
goal("of it the pictures:", server["pictures"], 80)
goal("program's code under gzip -9:", code, 80)
PY
