#pragma once

#include "Color.h"
#include "PictureError.h"

#include <memory>
#include <string>
#include <vector>

namespace tk {

// A picture in memory that can be drawn on and drawn from. Loading a file replaces its size and
// pixels. With transparency on, drawing it leaves out every pixel of its transparent colour:
// the bottom-left pixel of the picture last loaded, or white for a monochrome one. Copies share
// their pixels until one of them is drawn on, as the six piles share their background until the
// first refresh.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill);

    // Reads a Windows bitmap file; throws PictureError and keeps the old picture when it
    // cannot. A file of length 0 gives an empty bitmap, which draws nothing.
    void load(const std::string& fileName);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    void setTransparent(bool on) { transparent_ = on; }
    bool transparent() const { return transparent_; }
    Color transparentColor() const { return transparentColor_; }

    // The pixels row by row from the top, each as a Pixel (0xFFRRGGBB).
    const Pixel* data() const { return pixels_ ? pixels_->data() : nullptr; }
    Pixel* data();
    const Pixel* row(int y) const { return data() + static_cast<std::size_t>(y) * width_; }
    Pixel* row(int y) { return data() + static_cast<std::size_t>(y) * width_; }
    // The colour of one pixel; InvalidColor outside the bitmap.
    Color colorAt(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<std::vector<Pixel>> pixels_;
    bool transparent_ = false;
    Color transparentColor_ = White;
};

} // namespace tk
