#include "TextRenderer.h"

#include "Platform.h"
#include "WideText.h"
#include "WindowFont.h"

#include <algorithm>

namespace tk {

namespace {

// One memory device context with the unsmoothed window font at 96 dots per inch, kept for the
// life of the program: the totals are written six times each refresh.
HDC textContext() {
    static HDC const Context = [] {
        initializePlatform();
        HDC dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, createWindowFont(USER_DEFAULT_SCREEN_DPI, false));
        return dc;
    }();
    return Context;
}

SIZE extentOf(const std::wstring& text) {
    SIZE extent{};
    GetTextExtentPoint32W(textContext(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

} // namespace

// GDI writes the text on its opaque background, as wide as the text's advance and as high as
// the font, into a DIB section of just that size; its pixels, 0x00RRGGBB words, are then copied
// into the bitmap where they fall inside it.
void renderText(Bitmap& target, int x, int y, const std::string& text, Color background) {
    const std::wstring wide = toWide(text);
    HDC dc = textContext();
    const SIZE extent = extentOf(wide);
    if (extent.cx <= 0 || extent.cy <= 0) {
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = extent.cx;
    info.bmiHeader.biHeight = -extent.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section == nullptr) {
        return;
    }
    HGDIOBJ previous = SelectObject(dc, section);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, background);
    SetTextColor(dc, windowTextColor());
    TextOutW(dc, 0, 0, wide.c_str(), static_cast<int>(wide.size()));
    GdiFlush();
    const auto* drawn = static_cast<const Pixel*>(bits);
    const int width = static_cast<int>(extent.cx);
    const int height = static_cast<int>(extent.cy);
    const int left = std::max(x, 0);
    const int right = std::min(x + width, target.width());
    for (int row = std::max(y, 0); row < std::min(y + height, target.height()); ++row) {
        const Pixel* from = drawn + static_cast<std::size_t>(row - y) * width;
        Pixel* to = target.row(row);
        for (int column = left; column < right; ++column) {
            to[column] = from[column - x] | OpaqueAlpha;
        }
    }
    SelectObject(dc, previous);
    DeleteObject(section);
}

Size textExtent(const std::string& text) {
    const SIZE extent = extentOf(toWide(text));
    return {static_cast<int>(extent.cx), static_cast<int>(extent.cy)};
}

// A COLORREF is the toolkit's Color: red in the low byte.
Color windowTextColor() {
    return GetSysColor(COLOR_WINDOWTEXT);
}

} // namespace tk
