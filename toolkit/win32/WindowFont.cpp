#include "WindowFont.h"

#include "WideText.h"
#include "WindowFontFace.h"

#include <cwchar>
#include <string>

namespace tk {

namespace {

const std::wstring& classicFamily() {
    static const std::wstring Family = toWide(WindowFontFamily);
    return Family;
}

HFONT createClassicFont(UINT dpi, BYTE quality) {
    LOGFONTW font{};
    font.lfHeight = -MulDiv(WindowFontPixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = quality;
    wcsncpy(font.lfFaceName, classicFamily().c_str(), LF_FACESIZE - 1);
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

// What the screen draws for a font: the family it found for the name (another one where that
// is not installed) and the height of a line, both from one look at the font.
struct ScreenFont {
    bool classic;
    int lineHeight;
};

ScreenFont onTheScreen(HFONT font) {
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    wchar_t family[LF_FACESIZE]{};
    GetTextFaceW(screen, LF_FACESIZE, family);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {_wcsicmp(family, classicFamily().c_str()) == 0, metrics.tmHeight};
}

} // namespace

// The classic font is a raster font made for 96 dots per inch: where it has no size for the
// screen's resolution it stays small, and the window would not scale as a whole. Then the
// system's message font, which scales, takes its place.
HFONT createWindowFont(UINT dpi, bool smoothed) {
    const BYTE quality = smoothed ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY;
    HFONT classic = createClassicFont(dpi, quality);
    if (classic != nullptr) {
        const ScreenFont shown = onTheScreen(classic);
        const int wanted =
            MulDiv(WindowFontLineHeight, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
        if (shown.classic && shown.lineHeight * 10 >= wanted * 9) {
            return classic;
        }
        DeleteObject(classic);
    }
    return createMessageFont(dpi, quality);
}

} // namespace tk
