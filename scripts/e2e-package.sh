#!/usr/bin/env bash
# Unpacks the built Debian package into a temporary root and runs the end-to-end test against
# what it holds: the program and picture folder named by its desktop entry (Exec and Path,
# relocated into the temporary root), with the icon the entry names, which the window must show,
# and the window class the entry names (StartupWMClass). Checks that the package recommends Qt's
# Wayland plugin, the metadata as the desktop's tools read it, that the package, the metainfo and
# the program agree on the version, and which folder the installed command starts in.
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
source "$here/lib/require.sh"
require_tools e2e-package dpkg-deb desktop-file-validate appstreamcli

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
# Qt's Wayland plugin, so that a Wayland session gets the program natively, not through XWayland.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "recommends: $recommends"
[[ ", $recommends," == *", qt6-wayland"[\ ,]* ]] || fail "the package does not recommend qt6-wayland"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)
((${#metainfos[@]} == 1)) || fail "expected one metainfo file, found ${#metainfos[@]}"
metainfo=${metainfos[0]}
id=$(basename "$metainfo" .metainfo.xml)
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not its file name $id"
entry=$root/usr/share/applications/$id.desktop
[ -f "$entry" ] || fail "no desktop entry at /usr/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli finds faults in the package"
version=$(dpkg-deb -f "$deb" Version)
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$version" = "$release" ] || fail "package version $version, metainfo release $release"
zcat "$root/usr/share/doc/quendelhof/changelog.gz" | head -n 1 | grep -qF "quendelhof ($version)" ||
    fail "the changelog's latest entry is not version $version"
key() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(key Exec) path=$(key Path) icon=$(key Icon) wm_class=$(key StartupWMClass)
echo "Exec=$exec_line Path=$path Icon=$icon StartupWMClass=$wm_class"
[[ $exec_line == /* && $exec_line != *" "* ]] || fail "Exec is not one absolute program path: $exec_line"
[[ $path == /* ]] || fail "Path is not absolute: $path"
for size in 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] ||
        fail "no ${size}x${size} icon named $icon"
done

# The game master's check as installed, with its manual page: a line that holds, the same line
# with another value, and a table dealt from a code.
check=$root/usr/bin/quendelhof-check
[ -x "$check" ] || fail "no quendelhof-check in /usr/bin"
[ -s "$root/usr/share/man/man1/quendelhof-check.1.gz" ] || fail "no manual page quendelhof-check(1)"
line='Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 1 · 2 auf Stapel 3 · 1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16'
status=0
verdict=$("$check" "$line") || status=$?
[ "$status" = 0 ] || fail "quendelhof-check ends with status $status on a line that holds"
[ "${verdict%%$'\n'*}" = "Die Prüfzeile stimmt." ] || fail "quendelhof-check says: $verdict"
status=0
"$check" "${line/Werte 9,/Werte 8,}" >/dev/null || status=$?
[ "$status" = 1 ] || fail "quendelhof-check ends with status $status on a line that does not hold"
dealt=$("$check" --deal Eberesche Grauwolf 2)
[ "${dealt%%$'\n'*}" = "Stapel 1: 6, 4, 3" ] || fail "quendelhof-check --deal prints: $dealt"
echo "quendelhof-check: ${verdict%%$'\n'*}"

# The folder the installed command runs the program in, as it is typed in a terminal there.
program_folder_from() {
    local folder=$1 pid cwd=
    (cd "$folder" && exec env QT_QPA_PLATFORM=offscreen "$root/usr/bin/quendelhof") >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 500); do
        if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ]; then
            cwd=$(readlink "/proc/$pid/cwd")
            break
        fi
        sleep 0.02
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$cwd"
}
program=$root/usr/lib/quendelhof/quendelhof
[ -x "$program" ] || fail "no program at /usr/lib/quendelhof/quendelhof"
installed_pictures=$root/usr/share/quendelhof/pictures
mkdir "$root/home" "$root/own-set" "$root/one-card"
cp "$installed_pictures"/*.bmp "$root/own-set/"
cp "$installed_pictures/7.bmp" "$root/one-card/"
for case in "home $installed_pictures" "own-set $root/own-set" "one-card $root/one-card"; do
    read -r folder expected <<<"$case"
    got=$(program_folder_from "$root/$folder")
    [ "$got" = "$expected" ] || fail "started in $folder, the program runs in '$got', not $expected"
    echo "started in $folder: runs in ${expected#"$root"}"
done

# The icon theme as the desktop has it, with the package's icons: the window takes its icon from
# there, and e2e.sh checks it, and the window class, against the desktop entry.
export XDG_DATA_DIRS="$root/usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
"$here/e2e.sh" --program "$root$exec_line" --workdir "$root$path" --checker "$checker" \
    --desktop-entry "$entry" "${rest[@]}"
