#include "BmpPixels.h"
#include "ByteCursor.h"

namespace bmp::detail {

std::size_t paletteSize(const BitmapLayout& layout) {
    return layout.paletteEntries * layout.paletteEntrySize;
}

// Entries are blue, green, red and, except in core files, a fourth byte that means nothing.
Palette readPalette(std::span<const std::uint8_t> stored, const BitmapLayout& layout) {
    ByteCursor in(stored);
    Palette palette(layout.paletteEntries);
    for (auto& color : palette) {
        const auto entry = in.take(layout.paletteEntrySize, "the palette");
        color =
            0xFF000000U | std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
    }
    return palette;
}

} // namespace bmp::detail
