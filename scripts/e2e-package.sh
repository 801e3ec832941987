#!/usr/bin/env bash
# Unpacks the built Debian package into a temporary root and runs the end-to-end test against
# what it holds: the program and picture folder named by its desktop entry (Exec and Path,
# relocated into the temporary root), with the icon the entry names.
#
#   e2e-package.sh --deb-dir DIR --checker PATH [e2e.sh options such as --scale]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

debdir= checker= rest=()
while (($#)); do
    case $1 in
    --deb-dir) debdir=$2 ;;
    --checker) checker=$2 ;;
    *) rest+=("$1" "$2") ;;
    esac
    shift 2
done
command -v dpkg-deb >/dev/null || {
    echo "SKIP: dpkg-deb is missing"
    exit 77
}

shopt -s nullglob
debs=("$debdir"/quendelhof_*.deb)
((${#debs[@]} == 1)) || fail "expected one package in $debdir, found ${#debs[@]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-dejavu-core; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

entry=$root/usr/share/applications/quendelhof.desktop
[ -f "$entry" ] || fail "no desktop entry at /usr/share/applications/quendelhof.desktop"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
key() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(key Exec) path=$(key Path) icon=$(key Icon)
echo "Exec=$exec_line Path=$path Icon=$icon"
[[ $exec_line == /* && $exec_line != *" "* ]] || fail "Exec is not one absolute program path: $exec_line"
[[ $path == /* ]] || fail "Path is not absolute: $path"
for size in 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] ||
        fail "no ${size}x${size} icon named $icon"
done

"$here/e2e.sh" --program "$root$exec_line" --workdir "$root$path" --checker "$checker" "${rest[@]}"
