# Helpers for running Windows programs under wine on this machine: a private prefix with the
# fonts that Debian's wine brings, quiet, on whatever display DISPLAY names. Sourced by the
# scripts that test the Windows program.

# wine_prepare PREFIX: makes PREFIX a wine prefix once (about half a minute the first time) and
# exports WINEPREFIX and WINEDEBUG. Without the fonts in its Fonts folder wine has only the
# system's fontconfig fonts, and "MS Sans Serif" would not be the real raster font.
wine_prepare() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/.quendelhof-ready" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot --init >/dev/null 2>&1
        wineserver --wait
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
        touch "$WINEPREFIX/.quendelhof-ready"
    fi
}


# wine_set_dpi N: the screen's dots per inch, which wine reads from the registry when it starts.
wine_set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    wineserver --wait
}
