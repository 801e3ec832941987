#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace bmp::detail {

// How the pixels are stored, one decoder each.
enum class Encoding { Indexed, Rgb24, BitFields, Rle8, Rle4 };

struct ColorMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0; // 0: the picture has no alpha
};

// What the headers say, already checked against the allow-lists and limits: the dimensions are
// positive and within bounds, the encoding fits the bits per pixel, the masks are sound and
// the palette and pixel offsets lie inside the file.
struct BitmapLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    Encoding encoding = Encoding::Indexed;
    ColorMasks masks; // BitFields: the masks in force, stated or default
    std::size_t paletteOffset = 0;
    std::size_t paletteEntries = 0; // Indexed, Rle8, Rle4: at least 1
    std::size_t paletteEntrySize = 4;
    std::size_t pixelOffset = 0;
};

// All the headers lie in this many bytes from the start of a file: the file header and the
// largest info header. The bit-field masks after a 40-byte header end sooner.
inline constexpr std::size_t HeadersSizeAtMost = 14 + 124;

// Reads the headers from the start of a file (at least its first HeadersSizeAtMost bytes, or
// all of it) of fileSize bytes.
BitmapLayout readLayout(std::span<const std::uint8_t> start, std::uint64_t fileSize);

inline bool isRunLength(const BitmapLayout& layout) {
    return layout.encoding == Encoding::Rle8 || layout.encoding == Encoding::Rle4;
}

} // namespace bmp::detail
