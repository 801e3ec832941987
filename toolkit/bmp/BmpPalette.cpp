#include "BmpPixels.h"
#include "ByteCursor.h"

namespace bmp::detail {

// Entries are blue, green, red and, except in core files, a fourth byte that means nothing.
Palette readPalette(std::span<const std::uint8_t> file, const BitmapLayout& layout) {
    ByteCursor in(file, layout.paletteOffset);
    Palette palette(layout.paletteEntries);
    for (auto& colour : palette) {
        const auto entry = in.take(layout.paletteEntrySize, "the palette");
        colour =
            0xFF000000U | std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
    }
    return palette;
}

} // namespace bmp::detail
