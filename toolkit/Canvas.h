#pragma once

#include "Bitmap.h"
#include "Color.h"

#include <functional>
#include <string>

namespace tk {

// Drawing on a bitmap, in its pixels. The brush colour fills rectangles and the background of
// text, and stays until it is set again. The outline of rectangles is always solid black, one
// pixel wide. After each drawing the canvas calls changed, which must never wait (for a box, a
// file or an event): the page's build leaves the canvas's code out of what can wait, so
// nothing it calls may wait either (BACKENDS.md).
class Canvas {
public:
    explicit Canvas(Bitmap& target, std::function<void()> changed = {});

    void setBrushColor(Color color) { brush_ = color; }

    // Fills left..right-1 x top..bottom-1 with the brush and outlines that area on its edge:
    // right and bottom lie just outside the figure. An empty or inverted one draws nothing.
    void drawRectangle(int left, int top, int right, int bottom);

    // Draws the bitmap at its own size with its top left at (x, y), leaving out the pixels of
    // its transparent colour when its transparency is on.
    void drawBitmap(int x, int y, const Bitmap& source);

    // Writes the UTF-8 text with its top left at (x, y) in the window font and the window-text
    // colour, not smoothed, on a background of the brush colour as wide and high as the text.
    void writeText(int x, int y, const std::string& text);

    // The colour of one pixel; InvalidColor outside the bitmap.
    Color pixelAt(int x, int y) const { return target_->colorAt(x, y); }

private:
    void changed() const;

    Bitmap* target_;
    std::function<void()> changed_;
    Color brush_ = White;
};

} // namespace tk
