#!/usr/bin/env bash
# Makes what a Windows user downloads: a portable zip (the program, its pictures, a German
# read-me) and a 64-bit per-user installer built with NSIS.
#   windows-package.sh --exe quendelhof.exe --draw-pictures draw-pictures --version 2.1.0
#                      --icon quendelhof.ico --out build
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/require.sh
require_tools windows-package makensis zip

exe= draw_pictures= version= icon= out=
while [ $# -gt 0 ]; do
    case "$1" in
    --exe) exe=$2; shift 2 ;;
    --draw-pictures) draw_pictures=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --icon) icon=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "windows-package.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
for required in exe draw_pictures version icon out; do
    [ -n "${!required}" ] || { echo "windows-package.sh: --${required//_/-} is missing" >&2; exit 2; }
done
for file in "$exe" "$draw_pictures" "$icon"; do
    [ -f "$file" ] || { echo "windows-package.sh: $file does not exist" >&2; exit 1; }
done

name=quendelhof-$version-windows-x64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/$name
mkdir -p "$folder"
cp "$exe" "$folder/quendelhof.exe"
"$draw_pictures" "$stage/pictures" >/dev/null
cp "$stage"/pictures/*.bmp "$folder/"
# Windows' own editor shows a text with carriage return + line feed on every version.
sed 's/$/\r/' packaging/windows/LIESMICH.txt >"$folder/LIESMICH.txt"

mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out/$name.zip"
(cd "$stage" && zip -q -X -r "$out/$name.zip" "$name")

size_kb=$(du -sk "$folder" | cut -f1)
makensis -V2 -NOCD \
    -DVERSION="$version" -DSTAGE="$folder" -DOUTFILE="$out/quendelhof-$version-setup.exe" \
    -DSIZE_KB="$size_kb" -DICON="$(realpath "$icon")" \
    packaging/windows/quendelhof.nsi >/dev/null
echo "$out/$name.zip"
echo "$out/quendelhof-$version-setup.exe"
