# Helpers for running Windows programs under wine on this machine: a private prefix with the
# fonts that Debian's wine brings, quiet, on whatever display DISPLAY names. Sourced by the
# scripts that run the Windows program (wine-run.sh, the end-to-end runs, the benchmark).

# wine_prepare PREFIX: makes PREFIX a wine prefix once (about half a minute the first time) and
# exports WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES. Without the fonts in its Fonts folder wine
# has only the system's fontconfig fonts, and "MS Sans Serif" would not be the real raster font.
# A stamp says the prefix is complete, so that a setup cut short is done again.
wine_prepare() {
    export WINEPREFIX=$1
    export WINEDEBUG=${WINEDEBUG:--all}
    # No Mono and no Gecko: neither is installed, and asking for them would open a dialog.
    export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree=;mshtml=}
    local fonts=/usr/share/wine/fonts
    [ -f "$fonts/ms_sans_serif.ttf" ] || {
        echo "$fonts lacks the wine fonts (fonts-wine; make setup)" >&2
        return 1
    }
    if [ ! -f "$WINEPREFIX/.quendelhof-prefix" ]; then
        rm -rf "$WINEPREFIX"
        mkdir -p "$(dirname "$WINEPREFIX")"
        wineboot --init >/dev/null 2>&1
        wineserver -w
        cp "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
        touch "$WINEPREFIX/.quendelhof-prefix"
    fi
}

# wine_set_dpi N: the screen's dots per inch, which wine reads from the registry when it starts.
wine_set_dpi() {
    if [ "$(cat "$WINEPREFIX/.quendelhof-dpi" 2>/dev/null)" != "$1" ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
        wineserver -w
        echo "$1" >"$WINEPREFIX/.quendelhof-dpi"
    fi
}
