#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the program, the picture set, the icons, and a
# desktop entry whose Exec and Path name the program and picture folder under that prefix.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/quendelhof.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Exec=$prefix/bin/quendelhof" "$entry" || fail "Exec is not $prefix/bin/quendelhof"
grep -qx "Path=$prefix/share/quendelhof/pictures" "$entry" || fail "Path is not the picture folder"
grep -qx "Icon=quendelhof" "$entry" || fail "Icon is not quendelhof"
[ -x "$prefix/bin/quendelhof" ] || fail "no program"
for name in 0 1 2 3 4 5 6 7 blank blank2; do
    [ -s "$prefix/share/quendelhof/pictures/$name.bmp" ] || fail "no $name.bmp"
done
for size in 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/quendelhof.png" ] || fail "no $size icon"
done
echo "installed into a temporary prefix: program, pictures, icons and desktop entry"
