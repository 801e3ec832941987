#!/usr/bin/env bash
# Puts the static site of the page together: index.html, the program's script and WebAssembly,
# the toolkit's stylesheet, the picture set and the app icons drawn by the picture tool, the web
# app manifest and the service worker that keeps it all for use without a network.
#   web-site.sh --program build/web-release/window --draw-pictures draw-pictures
#               --version 2.1.0 --out build/web
set -euo pipefail
cd "$(dirname "$0")/.."

program= draw_pictures= version= out=
while [ $# -gt 0 ]; do
    case "$1" in
    --program) program=$2; shift 2 ;;
    --draw-pictures) draw_pictures=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "web-site.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
for required in program draw_pictures version out; do
    [ -n "${!required}" ] || { echo "web-site.sh: --${required//_/-} is missing" >&2; exit 2; }
done
for file in "$program/quendelhof.js" "$program/quendelhof.wasm" "$draw_pictures"; do
    [ -f "$file" ] || { echo "web-site.sh: $file does not exist" >&2; exit 1; }
done

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$draw_pictures" "$stage/pictures" >/dev/null
site=$stage/site
mkdir -p "$site"
cp "$program/quendelhof.js" "$program/quendelhof.wasm" "$site/"
cp packaging/web/index.html packaging/web/app.js packaging/web/app.css packaging/web/offline.js \
    packaging/web/quendelhof.webmanifest \
    toolkit/web/toolkit.css "$site/"
cp "$stage"/pictures/*.bmp "$stage"/pictures/quendelhof-{64,192,512}.png "$site/"
# A new build is a new cache, named by the version and the site's own files: the service worker
# drops the old one when it takes over.
build=$(cd "$site" && cat -- * | sha256sum | cut -c1-12)
sed "s/@BUILD@/$version-$build/" packaging/web/sw.js >"$site/sw.js"

rm -rf "$out"
mkdir -p "$(dirname "$out")"
mv "$site" "$out"
echo "web-site.sh: the page is in $out"
