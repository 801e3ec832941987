#!/usr/bin/env bash
# The Windows installer under wine, as a player uses it: a silent per-user install, a start of
# the installed program from its Start-menu folder that shows the table and no error box, and a
# silent uninstall that leaves nothing behind.
#   e2e-windows-install.sh --setup quendelhof-2.1.0-setup.exe [--keep DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib/require.sh"
source "$here/lib/xsession.sh"
source "$here/lib/wine.sh"

setup= keep=
while [ $# -gt 0 ]; do
    case "$1" in
    --setup) setup=$(realpath "$2"); shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "e2e-windows-install.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
[ -f "$setup" ] || { echo "e2e-windows-install.sh: --setup FILE is missing" >&2; exit 2; }
require_tools "the Windows installer test" wine wineserver winepath Xvfb xdotool xwininfo

tmp=$(mktemp -d)
cleanup() {
    local status=$?
    wineserver -k 2>/dev/null || true
    xs_stop_all
    xs_end_run "$status" "$tmp" "$keep"
}
trap cleanup EXIT
xs_start_xvfb 1024x768 "$tmp"
wine_prepare "$tmp/prefix"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quendelhof'
user_folder=$WINEPREFIX/drive_c/users/$(whoami)
folder=$user_folder/AppData/Local/Programs/Quendelhof
shortcut_folder="$user_folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"

wine "$setup" /S >"$tmp/install.log" 2>&1 || xs_fail "the silent install failed"
wineserver --wait
for file in quendelhof.exe uninstall.exe LIESMICH.txt blank.bmp blank2.bmp 0.bmp 7.bmp; do
    [ -f "$folder/$file" ] || xs_fail "the install has no $file in $folder"
done
[ -f "$shortcut_folder/Quendelhof.lnk" ] || xs_fail "no Start-menu entry in $shortcut_folder"
wine reg query "$uninstall_key" /v DisplayName 2>/dev/null | grep -q Quendelhof ||
    xs_fail "no entry in the installed-programs list"
xs_log "installed into $folder"

# Started in its own folder, as the Start-menu entry starts it. A picture that fails to load
# shows its error box before the window, so a window of the table's size alone, with no box
# beside it, is a start that found every picture.
xs_start_program "$folder" "$tmp/program.log" wine "$folder/quendelhof.exe"
xs_poll 60 xs_find_main_once Quendelhof || xs_fail "the installed program shows no window"
count=$(xdotool search --onlyvisible --name '^Quendelhof$' 2>/dev/null | wc -l)
((count == 1)) || xs_fail "the installed program shows $count windows named Quendelhof (an error box?)"
read -r _ _ width height < <(xs_geometry "$XS_MAIN")
((width >= 529 && height >= 233)) || xs_fail "the window is ${width}x${height}, smaller than the table"
xs_log "the installed program shows its table"
kill "$XS_PID" 2>/dev/null || true
wineserver -k 2>/dev/null || true
XS_PID=

wine "$folder/uninstall.exe" /S >"$tmp/uninstall.log" 2>&1 || xs_fail "the silent uninstall failed"
wineserver --wait
# The uninstaller copies itself away and removes the folder from there, a moment later.
xs_poll 30 test ! -e "$folder" || xs_fail "the uninstall left $(ls "$folder" | tr '\n' ' ') in $folder"
[ ! -e "$shortcut_folder/Quendelhof.lnk" ] || xs_fail "the uninstall left the Start-menu entry"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    xs_fail "the uninstall left its entry in the installed-programs list"
fi
xs_log "uninstalled without a trace"
