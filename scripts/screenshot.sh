#!/usr/bin/env bash
# Takes the README's screenshot: the window on a private X server after a draw with both bonus
# cards placed, saved as docs/screenshot.png. Runs the end-to-end test to get there, so the
# picture is only written when the window works.
#
#   screenshot.sh [BUILD_DIR] [OUTPUT]     (defaults: build/release, docs/screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
out=${2:-$root/docs/screenshot.png}
mkdir -p "$(dirname "$out")"
"$root/scripts/e2e.sh" --program "$build/window/quendelhof" \
    --draw-pictures "$build/pictures/draw-pictures" \
    --checker "$build/tests/e2e/window-checker" --screenshot "$out"
echo "wrote $out"
