#include "BitFieldChannel.h"
#include "BmpPixels.h"
#include "PixelRows.h"

namespace bmp::detail {

// 1, 4 or 8 bits per pixel, the leftmost pixel in the highest bits of a byte.
Picture decodeIndexed(std::span<const std::uint8_t> pixels, const BitmapLayout& layout,
                      const Palette& palette) {
    const auto stored = storedPixels(pixels, layout);
    const std::size_t stride = rowStride(layout);
    const auto bits = unsigned(layout.bitsPerPixel);
    const unsigned perByte = 8 / bits;
    const unsigned valueMask = (1U << bits) - 1;
    Picture picture = blankPicture(layout, 0);
    for (std::size_t y = 0; y < std::size_t(layout.height); ++y) {
        const auto in = stored.subspan(y * stride, stride);
        const auto out = pictureRow(picture, layout.topDown, y);
        for (std::size_t x = 0; x < out.size(); ++x) {
            const unsigned shift = 8 - bits * (unsigned(x % perByte) + 1);
            out[x] = paletteColor(palette, (in[x / perByte] >> shift) & valueMask);
        }
    }
    return picture;
}

// Blue, green, red.
Picture decodeRgb24(std::span<const std::uint8_t> pixels, const BitmapLayout& layout) {
    const auto stored = storedPixels(pixels, layout);
    const std::size_t stride = rowStride(layout);
    Picture picture = blankPicture(layout, 0);
    for (std::size_t y = 0; y < std::size_t(layout.height); ++y) {
        const auto in = stored.subspan(y * stride, stride);
        const auto out = pictureRow(picture, layout.topDown, y);
        for (std::size_t x = 0; x < out.size(); ++x) {
            out[x] = 0xFF000000U | std::uint32_t{in[3 * x + 2]} << 16 |
                     std::uint32_t{in[3 * x + 1]} << 8 | in[3 * x];
        }
    }
    return picture;
}

// 16 or 32 bits per pixel, little-endian, each channel where its mask says.
Picture decodeBitFields(std::span<const std::uint8_t> pixels, const BitmapLayout& layout) {
    const auto stored = storedPixels(pixels, layout);
    const std::size_t stride = rowStride(layout);
    const std::size_t bytesPerPixel = std::size_t(layout.bitsPerPixel) / 8;
    const BitFieldPixel format(layout.masks);
    Picture picture = blankPicture(layout, 0);
    for (std::size_t y = 0; y < std::size_t(layout.height); ++y) {
        const auto in = stored.subspan(y * stride, stride);
        const auto out = pictureRow(picture, layout.topDown, y);
        for (std::size_t x = 0; x < out.size(); ++x) {
            std::uint32_t value = 0;
            for (std::size_t i = bytesPerPixel; i-- > 0;) {
                value = value << 8 | in[x * bytesPerPixel + i];
            }
            out[x] = format.argb(value);
        }
    }
    return picture;
}

} // namespace bmp::detail
