#pragma once

#include "BmpFailure.h"
#include "BmpLayout.h"
#include "BmpReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The rows of uncompressed pixels and where each one lands in the picture.
namespace bmp::detail {

// Each stored row is padded to a multiple of four bytes.
inline std::size_t rowStride(const BitmapLayout& layout) {
    const std::uint64_t bits = std::uint64_t(layout.width) * std::uint64_t(layout.bitsPerPixel);
    return static_cast<std::size_t>((bits + 31) / 32 * 4);
}

// The size of the pixel data of an uncompressed picture, checked to fit in what the file holds
// from the pixel offset on.
inline std::size_t storedPixelsSize(const BitmapLayout& layout, std::uint64_t available) {
    const std::uint64_t size = std::uint64_t(rowStride(layout)) * std::uint64_t(layout.height);
    if (size > available) {
        failTruncated("the file ends inside the pixels, " + std::to_string(size) +
                      " bytes of pixels expected");
    }
    return static_cast<std::size_t>(size);
}

// The pixel data of an uncompressed picture, from the file's pixel offset on.
inline std::span<const std::uint8_t> storedPixels(std::span<const std::uint8_t> pixels,
                                                  const BitmapLayout& layout) {
    return pixels.first(storedPixelsSize(layout, pixels.size()));
}

inline Picture blankPicture(const BitmapLayout& layout, std::uint32_t color) {
    Picture picture;
    picture.width = layout.width;
    picture.height = layout.height;
    picture.monochrome = layout.bitsPerPixel == 1;
    picture.pixels.assign(std::size_t(layout.width) * std::size_t(layout.height), color);
    return picture;
}

// Bottom-up files store the bottom row first.
inline std::span<std::uint32_t> pictureRow(Picture& picture, bool topDown, std::size_t storedRow) {
    const std::size_t row = topDown ? storedRow : std::size_t(picture.height) - 1 - storedRow;
    return std::span(picture.pixels)
        .subspan(row * std::size_t(picture.width), std::size_t(picture.width));
}

inline std::uint32_t paletteColor(const std::vector<std::uint32_t>& palette, unsigned index) {
    if (index >= palette.size()) {
        failInvalid("a pixel names colour " + std::to_string(index) + " of a palette of " +
                    std::to_string(palette.size()));
    }
    return palette[index];
}

} // namespace bmp::detail
