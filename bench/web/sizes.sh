#!/usr/bin/env bash
# The page's sizes: the program's code (quendelhof.js and quendelhof.wasm) under gzip -9, and
# everything a first visit loads, pictures included, as headless Chromium asks for it on a fresh
# profile (sizes.mjs: the page's and its service worker's requests through the protocol, and what
# the server sent for each file, whoever asked). Each file is counted as sent, and under gzip -9
# once for every time the server sent it whole (a 304 sends no body).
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
node "$here/sizes.mjs" --site "$work/site" --settle "$settle" >"$work/visit.json"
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
print("program's code (quendelhof.js + quendelhof.wasm), gzip -9: %.1f KiB (goal under 80)"
      % kib(code))
print()
print("the first visit's requests, as the protocol saw them:")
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
print("first visit: %.1f KiB as served, %.1f KiB under gzip -9 (goal under 200)"
      % (kib(total_sent), kib(total_gzip)))
seen = {request["url"] for request in requests}
unseen = sorted(name for name in sent if name not in seen)
if unseen:
    print("sent, but not in the protocol's record: " + ", ".join(unseen))
PY
