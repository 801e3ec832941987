#!/usr/bin/env bash
# quendelhof-stats and its manual page as `cmake --install` puts them under a prefix: the
# program runs from there, and the page is compressed without a name or time stamp.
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
program=$prefix/bin/quendelhof-stats
page=$prefix/share/man/man1/quendelhof-stats.1.gz
[ -x "$program" ] || fail "no $program"
"$program" --help | grep -q '^Usage: quendelhof-stats' || fail "the installed program does not run"
[ -f "$page" ] || fail "no manual page $page"
zcat "$page" | grep -q '^\.TH QUENDELHOF-STATS 1' || fail "the manual page is not quendelhof-stats(1)"
[ "$(od -An -tx1 -j3 -N5 "$page" | tr -d ' ')" = 0000000000 ] ||
    fail "the manual page keeps a file name or time stamp (gzip -n)"
echo "installed: quendelhof-stats and its manual page"
