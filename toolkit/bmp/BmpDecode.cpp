#include "BmpLayout.h"
#include "BmpPixels.h"
#include "BmpReader.h"

namespace bmp {

// Decoding runs in stages, each once: the headers (checked as a whole), the palette, then the
// one decoder that the encoding calls for.
Picture decodeBmp(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return {};
    using namespace detail;
    const BitmapLayout layout = readLayout(bytes);
    switch (layout.encoding) {
    case Encoding::Indexed:
        return decodeIndexed(bytes, layout, readPalette(bytes, layout));
    case Encoding::Rgb24:
        return decodeRgb24(bytes, layout);
    case Encoding::BitFields:
        return decodeBitFields(bytes, layout);
    case Encoding::Rle8:
        return decodeRle8(bytes, layout, readPalette(bytes, layout));
    case Encoding::Rle4:
        return decodeRle4(bytes, layout, readPalette(bytes, layout));
    }
    return {};
}

} // namespace bmp
