#include "BmpLayout.h"
#include "BmpPixels.h"
#include "BmpReader.h"

namespace bmp {

namespace detail {

Picture decodePixels(const BitmapLayout& layout, std::span<const std::uint8_t> palette,
                     std::span<const std::uint8_t> pixels) {
    switch (layout.encoding) {
    case Encoding::Indexed:
        return decodeUncompressed(pixels, layout, readPalette(palette, layout));
    case Encoding::Rgb24:
    case Encoding::BitFields:
        return decodeUncompressed(pixels, layout, {});
    case Encoding::Rle8:
        return decodeRle8(pixels, layout, readPalette(palette, layout));
    case Encoding::Rle4:
        return decodeRle4(pixels, layout, readPalette(palette, layout));
    }
    return {};
}

} // namespace detail

// Decoding runs in stages, each once: the headers (checked as a whole), the palette, then the
// one decoder that the encoding calls for.
Picture decodeBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        return {};
    }
    using namespace detail;
    const BitmapLayout layout = readLayout(bytes, bytes.size());
    return decodePixels(layout, bytes.subspan(layout.paletteOffset, paletteSize(layout)),
                        bytes.subspan(layout.pixelOffset));
}

} // namespace bmp
