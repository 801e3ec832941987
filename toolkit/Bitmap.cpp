#include "Bitmap.h"

#include "bmp/BmpReader.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tk {

namespace {

constexpr QRgb Opaque = 0xFF000000U;

using Pixels = std::vector<std::uint32_t>;

void releasePixels(void* pixels) {
    delete static_cast<Pixels*>(pixels);
}

// The image takes over the decoded pixels instead of copying them: a table picture is half a
// megabyte, and each refresh loads thirty cards.
QImage imageOf(bmp::Picture&& picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    auto pixels = std::make_unique<Pixels>(std::move(picture.pixels));
    // Format_RGB32 wants the alpha byte at 0xFF; the picture's own alpha is not used.
    for (std::uint32_t& pixel : *pixels) {
        pixel |= Opaque;
    }
    const qsizetype bytesPerLine = qsizetype{picture.width} * qsizetype{sizeof(std::uint32_t)};
    QImage image(reinterpret_cast<uchar*>(pixels->data()), picture.width, picture.height,
                 bytesPerLine, QImage::Format_RGB32, releasePixels, pixels.get());
    if (image.isNull()) {
        return {};
    }
    // From here the image owns the pixels and frees them with its last copy.
    static_cast<void>(pixels.release());
    return image;
}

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
        return bmp::readBmpFile(fileName);
    } catch (const bmp::ReadError& error) {
        throw PictureError(messageOf(error), error.what());
    }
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
    bmp::Picture picture = readPicture(fileName);
    const bool monochrome = picture.monochrome;
    image_ = imageOf(std::move(picture));
    transparentColor_ = monochrome ? White : bottomLeftOf(image_);
}

} // namespace tk
