#pragma once

#include "Color.h"
#include "PictureError.h"

#include <QImage>

#include <string>

namespace tk {

// A picture in memory that can be drawn on and drawn from. Loading a file replaces its size and
// pixels. With transparency on, drawing it leaves out every pixel of its transparent colour:
// the bottom-left pixel of the picture last loaded, or white for a monochrome one.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill);

    // Reads a Windows bitmap file; throws PictureError and keeps the old picture when it
    // cannot. A file of length 0 gives an empty bitmap, which draws nothing.
    void load(const std::string& fileName);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool empty() const { return image_.isNull(); }

    void setTransparent(bool on) { transparent_ = on; }
    bool transparent() const { return transparent_; }
    Color transparentColor() const { return transparentColor_; }

    // Pixels as 0xFFRRGGBB, one 32-bit word each.
    const QImage& image() const { return image_; }
    QImage& image() { return image_; }

private:
    QImage image_;
    bool transparent_ = false;
    Color transparentColor_ = White;
};

} // namespace tk
