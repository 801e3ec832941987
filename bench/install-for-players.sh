# shellcheck shell=bash
# Sourced by the start-up benchmarks: installs the build into a temporary prefix and sets up
# what a player's desktop has after an install: the prefix's icon theme on $XDG_DATA_DIRS, and
# its picture folder, where the program starts (as its launcher does), in $pictures.
#
#   install_for_players BUILD_DIRECTORY WORK_FOLDER
install_for_players() {
    local build=$1 work=$2
    cmake --install "$build" --prefix "$work/prefix" >/dev/null
    pictures=$work/prefix/share/quendelhof/pictures
    [ -f "$pictures/blank.bmp" ] || {
        echo "the install into $work/prefix holds no picture folder" >&2
        exit 1
    }
    export XDG_DATA_DIRS="$work/prefix/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
}
