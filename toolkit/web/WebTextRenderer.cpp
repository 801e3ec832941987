/*
 * Draws and measures text through the page: rendering writes into a bitmap's pixels, and ink is
 * always windowTextColor, black.
 */
#include "TextRenderer.h"

#include "WebCalls.h"

#include <array>

namespace tk {

namespace {

// Clears the alpha bits so the page gets a plain 0xRRGGBB number.
int rgbOf(Color color) {
    return static_cast<int>(pixelOf(color) & ~OpaqueAlpha);
}

} // namespace

void renderText(Bitmap& target, int x, int y, const std::string& text, Color background) {
    tk_render_text(target.data(), target.width(), target.height(), x, y, text.c_str(),
                   rgbOf(background), rgbOf(windowTextColor()));
}

Size textExtent(const std::string& text) {
    std::array<int, 2> size{};
    // The page writes the width, then the height, into the two ints.
    tk_text_extent(text.c_str(), size.data());
    return {size[0], size[1]};
}

Color windowTextColor() {
    return Black;
}

} // namespace tk
