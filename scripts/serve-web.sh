#!/usr/bin/env bash
# Serves the page's folder on this machine only and says where to open it. Every answer tells
# the browser to ask again before it reuses a file, and an unchanged file is answered with 304,
# so pictures changed in the folder show at the next refresh (scripts/web/static-server.mjs,
# the tests' own server).
#   serve-web.sh [folder] [port]   (default: build/web, 8080)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
folder=$(realpath "${1:-build/web}")
port=${2:-8080}
[ -f "$folder/index.html" ] || { echo "serve-web.sh: no page in $folder (make web)" >&2; exit 1; }
exec node "$here/web/serve.mjs" "$folder" "$port"
