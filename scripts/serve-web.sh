#!/usr/bin/env bash
# Serves the page's folder on this machine only and says where to open it. Every answer tells
# the browser to ask again before it reuses a file, and an unchanged file is answered with 304,
# so pictures changed in the folder show at the next refresh.
#   serve-web.sh [folder] [port]   (default: build/web, 8080)
set -euo pipefail
folder=$(realpath "${1:-build/web}")
port=${2:-8080}
[ -f "$folder/index.html" ] || { echo "serve-web.sh: no page in $folder (make web)" >&2; exit 1; }
echo "Quendelhof: open http://127.0.0.1:$port/ in a browser (Ctrl+C ends)"
exec python3 - "$folder" "$port" <<'PY'
import functools, http.server, sys
folder, port = sys.argv[1], int(sys.argv[2])
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".bmp": "image/bmp"}
    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                         functools.partial(Handler, directory=folder))
server.serve_forever()
PY
