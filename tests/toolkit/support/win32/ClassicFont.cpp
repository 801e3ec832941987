/*
 * Asks GDI for an 8-point font of the classic dialog family. It then checks, ignoring case,
 * whether the face the screen's device context selects carries that name.
 */
#include "ClassicFont.h"

#include <windows.h>

#include <cwchar>

namespace tk::testing {

namespace {

constexpr const wchar_t* ClassicFamily = L"MS Sans Serif";
// A negative height asks for the character height in pixels: 8 pt at 96 dpi is 8 × 96 / 72 ≈ 10.7,
// which rounds to 11.
constexpr LONG EightPointsAt96Dpi = -11;

} // namespace

// Where a family is not installed, the screen gives another for the name.
bool classicDialogFontInstalled() {
    LOGFONTW wanted{};
    wanted.lfHeight = EightPointsAt96Dpi;
    wanted.lfWeight = FW_NORMAL;
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, ClassicFamily, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&wanted);
    if (font == nullptr) {
        return false;
    }
    HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    wchar_t family[LF_FACESIZE]{};
    GetTextFaceW(screen, LF_FACESIZE, family);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return _wcsicmp(family, ClassicFamily) == 0;
}

} // namespace tk::testing
