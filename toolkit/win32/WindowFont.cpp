#include "WindowFont.h"

#include <cwchar>

namespace tk {

namespace {

constexpr const wchar_t* ClassicFamily = L"MS Sans Serif";
// 8 points at 96 dots per inch, in whole pixels as the layout is; scaled as the layout is.
constexpr int ClassicPixels = 11;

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

HFONT createWindowFont(UINT dpi, bool smoothed) {
    LOGFONTW font{};
    if (classicDialogFontInstalled()) {
        font.lfHeight = -MulDiv(ClassicPixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
        font.lfWeight = FW_NORMAL;
        font.lfCharSet = DEFAULT_CHARSET;
        wcsncpy(font.lfFaceName, ClassicFamily, LF_FACESIZE - 1);
    } else {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi);
        font = metrics.lfMessageFont;
    }
    font.lfQuality = smoothed ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY;
    return CreateFontIndirectW(&font);
}

} // namespace tk
