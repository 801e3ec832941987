#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the launcher and the program behind it, the picture
# set, the icons, the metainfo, the manual page, the copyright and changelog files, and a desktop
# entry whose Exec and Path name the launcher and picture folder under that prefix; and
# quendelhof-stats and quendelhof-check with their manual pages.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
id=org.example.quendelhof
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry $id.desktop"
grep -qx "Exec=$prefix/bin/quendelhof" "$entry" || fail "Exec is not $prefix/bin/quendelhof"
grep -qx "Path=$prefix/share/quendelhof/pictures" "$entry" || fail "Path is not the picture folder"
grep -qx "Icon=quendelhof" "$entry" || fail "Icon is not quendelhof"
[ -x "$prefix/bin/quendelhof" ] || fail "no launcher"
[ -x "$prefix/lib/quendelhof/quendelhof" ] || fail "no program behind the launcher"
for name in 0 1 2 3 4 5 6 7 blank blank2; do
    [ -s "$prefix/share/quendelhof/pictures/$name.bmp" ] || fail "no $name.bmp"
done
for size in 64 128 256; do
    [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/quendelhof.png" ] || fail "no $size icon"
done
grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "no metainfo for $id"
zcat "$prefix/share/man/man6/quendelhof.6.gz" | grep -q '^\.TH QUENDELHOF 6' || fail "no manual page"
for file in copyright changelog.gz; do
    [ -s "$prefix/share/doc/quendelhof/$file" ] || fail "no $file"
done
# The statistics tool and the check run from the prefix, and their manual pages are compressed
# without a name or time stamp (gzip -n).
for tool in stats check; do
    program=$prefix/bin/quendelhof-$tool page=$prefix/share/man/man1/quendelhof-$tool.1.gz
    "$program" --help | grep -q "^Usage: quendelhof-$tool" || fail "the installed quendelhof-$tool does not run"
    zcat "$page" | grep -q "^\.TH QUENDELHOF-${tool^^} 1" || fail "no manual page quendelhof-$tool(1)"
    [ "$(od -An -tx1 -j3 -N5 "$page" | tr -d ' ')" = 0000000000 ] ||
        fail "the manual page of quendelhof-$tool keeps a file name or time stamp"
done
echo "installed into a temporary prefix: launcher, program, pictures, icons, metainfo, manual,"
echo "copyright, changelog, desktop entry, and quendelhof-stats and quendelhof-check with their"
echo "manual pages"
