#include "Bitmap.h"

#include "PictureFile.h"

#include <utility>

namespace tk {

namespace {

// The texts the player sees for the reader's three failures.
std::string messageOf(const bmp::ReadError& error) {
    switch (error.failure()) {
    case bmp::Failure::CannotOpen:
        return "Datei " + error.fileName() + " kann nicht geöffnet werden";
    case bmp::Failure::Invalid:
        return "Bitmap ist ungültig";
    case bmp::Failure::Truncated:
        return "Stream-Lesefehler";
    }
    return "Bitmap ist ungültig";
}

bmp::Picture readPicture(const std::string& fileName) {
    try {
        return readPictureFile(fileName);
    } catch (const bmp::ReadError& error) {
        throw PictureError(messageOf(error), error.what());
    }
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width > 0 && height > 0 ? width : 0)
    , height_(width > 0 && height > 0 ? height : 0)
    , pixels_(std::make_shared<std::vector<Pixel>>(
          static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), pixelOf(fill))) {}

// The bitmap takes over the decoded pixels instead of copying them: a table picture is half a
// megabyte, and each refresh loads thirty cards.
void Bitmap::load(const std::string& fileName) {
    bmp::Picture picture = readPicture(fileName);
    const bool hasPixels = picture.width > 0 && picture.height > 0;
    width_ = hasPixels ? picture.width : 0;
    height_ = hasPixels ? picture.height : 0;
    pixels_ = std::make_shared<std::vector<Pixel>>(hasPixels ? std::move(picture.pixels)
                                                             : std::vector<Pixel>{});
    // The reader's alpha byte is no part of the colour; every backend wants it opaque.
    for (Pixel& pixel : *pixels_) {
        pixel |= OpaqueAlpha;
    }
    transparentColor_ = picture.monochrome || empty() ? White : colorAt(0, height_ - 1);
}

// Drawing goes into pixels of this bitmap's own: shared ones are copied first.
Pixel* Bitmap::data() {
    if (pixels_ == nullptr) {
        return nullptr;
    }
    if (pixels_.use_count() > 1) {
        pixels_ = std::make_shared<std::vector<Pixel>>(*pixels_);
    }
    return pixels_->data();
}

Color Bitmap::colorAt(int x, int y) const {
    return contains(x, y) ? colorOfPixel(row(y)[x]) : InvalidColor;
}

} // namespace tk
