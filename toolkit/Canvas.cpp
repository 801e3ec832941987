/*
 * Draws into a Bitmap's pixel rows: rectangles filled with the brush and outlined in black,
 * bitmaps copied with an optional transparent colour, and text through renderText. Each drawing is
 * clipped to the target. Each one that is not cut short at its start ends by calling the changed
 * callback.
 */
#include "Canvas.h"

#include "TextRenderer.h"

#include <algorithm>
#include <utility>

namespace tk {

namespace {

// The low 24 bits, which hold the colour; masking with them makes the key compare ignore the alpha
// byte.
constexpr Pixel ColorBits = ~OpaqueAlpha;

// When skipKey is set, pixels whose colour equals key are left as the target had them.
void copyRow(const Pixel* from, Pixel* to, int count, bool skipKey, Pixel key) {
    if (!skipKey) {
        std::copy_n(from, count, to);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if ((from[i] & ColorBits) != key) {
            to[i] = from[i];
        }
    }
}

// Clips the area to the bitmap. For a width of 40 with left 50 and right 60, right becomes 40 and
// std::max(left, right) makes the range [50, 50), which fills nothing.
void fill(Bitmap& target, int left, int top, int right, int bottom, Color color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, target.width());
    bottom = std::min(bottom, target.height());
    for (int y = top; y < bottom; ++y) {
        std::fill(target.row(y) + left, target.row(y) + std::max(left, right), pixelOf(color));
    }
}

} // namespace

Canvas::Canvas(Bitmap& target, std::function<void()> changed)
    : target_(&target)
    , changed_(std::move(changed)) {}

void Canvas::drawRectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || target_->empty()) {
        return;
    }
    fill(*target_, left, top, right, bottom, brush_);
    // The four one-pixel edges are filled after the brush so the black outline lies over it.
    fill(*target_, left, top, right, top + 1, Black);
    fill(*target_, left, bottom - 1, right, bottom, Black);
    fill(*target_, left, top, left + 1, bottom, Black);
    fill(*target_, right - 1, top, right, bottom, Black);
    changed();
}

void Canvas::drawBitmap(int x, int y, const Bitmap& source) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // For x = -3 the copy starts at target column 0 and source column left - x = 3.
    const int right = std::min(x + source.width(), target_->width());
    const int bottom = std::min(y + source.height(), target_->height());
    if (right <= left || bottom <= top) {
        return;
    }
    // Masked like the source pixels in copyRow, so the key matches whatever alpha a pixel carries.
    const Pixel key = pixelOf(source.transparentColor()) & ColorBits;
    for (int row = top; row < bottom; ++row) {
        copyRow(source.row(row - y) + (left - x), target_->row(row) + left, right - left,
                source.transparent(), key);
    }
    changed();
}

void Canvas::writeText(int x, int y, const std::string& text) {
    if (target_->empty()) {
        return;
    }
    renderText(*target_, x, y, text, brush_);
    changed();
}

// The callback may be empty, since the constructor defaults it to {}.
void Canvas::changed() const {
    if (changed_) {
        changed_();
    }
}

} // namespace tk
