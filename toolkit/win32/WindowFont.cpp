#include "WindowFont.h"

#include <cwchar>

namespace tk {

namespace {

constexpr const wchar_t* ClassicFamily = L"MS Sans Serif";
// 8 points at 96 dots per inch, in whole pixels as the layout is; scaled as the layout is.
constexpr int ClassicPixels = 11;
// A line of it is 13 pixels high at 96 dots per inch.
constexpr int ClassicLineHeight = 13;

int CALLBACK noteFamily(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                        LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

} // namespace

// Asked once: only the one family is enumerated, not every font of the system.
bool classicDialogFontInstalled() {
    static const bool Installed = [] {
        LOGFONTW wanted{};
        wanted.lfCharSet = DEFAULT_CHARSET;
        wcsncpy(wanted.lfFaceName, ClassicFamily, LF_FACESIZE - 1);
        bool found = false;
        HDC screen = GetDC(nullptr);
        EnumFontFamiliesExW(screen, &wanted, noteFamily, reinterpret_cast<LPARAM>(&found), 0);
        ReleaseDC(nullptr, screen);
        return found;
    }();
    return Installed;
}

namespace {

// The height of a line of the font as the screen draws it.
int lineHeightOf(HFONT font) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

HFONT createClassicFont(UINT dpi, BYTE quality) {
    LOGFONTW font{};
    font.lfHeight = -MulDiv(ClassicPixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = quality;
    wcsncpy(font.lfFaceName, ClassicFamily, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

HFONT createMessageFont(UINT dpi, BYTE quality) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
    LOGFONTW font = metrics.lfMessageFont;
    font.lfQuality = quality;
    return CreateFontIndirectW(&font);
}

} // namespace

// The classic font is a raster font made for 96 dots per inch: where it has no size for the
// screen's resolution it stays small, and the window would not scale as a whole. Then the
// system's message font, which scales, takes its place.
HFONT createWindowFont(UINT dpi, bool smoothed) {
    const BYTE quality = smoothed ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY;
    if (classicDialogFontInstalled()) {
        HFONT classic = createClassicFont(dpi, quality);
        const int wanted =
            MulDiv(ClassicLineHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
        if (classic != nullptr && lineHeightOf(classic) * 10 >= wanted * 9) {
            return classic;
        }
        DeleteObject(classic);
    }
    return createMessageFont(dpi, quality);
}

} // namespace tk
