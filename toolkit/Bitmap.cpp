#include "Bitmap.h"

#include <algorithm>
#include <cstdint>

namespace tk {

namespace {

constexpr QRgb Opaque = 0xFF000000U;

QImage imageOf(const bmp::Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(picture.width);
    const std::uint32_t* source = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y, source += width) {
        // Format_RGB32 wants the alpha byte at 0xFF; the picture's own alpha is not used.
        std::transform(source, source + width, reinterpret_cast<QRgb*>(image.scanLine(y)),
                       [](std::uint32_t pixel) { return pixel | Opaque; });
    }
    return image;
}

Color bottomLeftOf(const QImage& image) {
    return image.isNull() ? White : colorOf(image.pixel(0, image.height() - 1));
}

} // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : image_(width, height, QImage::Format_RGB32) {
    image_.fill(qrgbOf(fill));
}

void Bitmap::load(const std::string& fileName) {
    const bmp::Picture picture = bmp::readBmpFile(fileName);
    image_ = imageOf(picture);
    transparentColor_ = picture.monochrome ? White : bottomLeftOf(image_);
}

} // namespace tk
