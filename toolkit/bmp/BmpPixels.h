#pragma once

#include "BmpLayout.h"
#include "BmpReader.h"

#include <cstdint>
#include <span>
#include <vector>

// One decoder per encoding, each given the stored pixels: the file from the pixel offset on.
// Each checks that all of its data is there before it allocates the picture, and fails with
// the reason when the data breaks a rule. Run-length data, whose length only its codes tell,
// is checked code by code in a first pass that paints nothing.
namespace bmp::detail {

using Palette = std::vector<std::uint32_t>; // 0xFFRRGGBB

// The bytes of the palette that the layout places, and the colours they hold.
std::size_t paletteSize(const BitmapLayout& layout);
Palette readPalette(std::span<const std::uint8_t> stored, const BitmapLayout& layout);

// Indexed, Rgb24 and BitFields: rows of fixed size, which can also be decoded a few at a time.
// The palette is the picture's (empty where the encoding has none).
Picture decodeUncompressed(std::span<const std::uint8_t> pixels, const BitmapLayout& layout,
                           const Palette& palette);
// Whole stored rows, the first of them stored row firstRow, into a picture made blank for the
// layout once its data was known to be all there.
void decodeUncompressedRows(std::span<const std::uint8_t> rows, const BitmapLayout& layout,
                            const Palette& palette, std::size_t firstRow, Picture& picture);
Picture decodeRle8(std::span<const std::uint8_t> pixels, const BitmapLayout& layout,
                   const Palette& palette);
Picture decodeRle4(std::span<const std::uint8_t> pixels, const BitmapLayout& layout,
                   const Palette& palette);

// The decoder that the encoding calls for, given the palette's bytes and the stored pixels.
Picture decodePixels(const BitmapLayout& layout, std::span<const std::uint8_t> palette,
                     std::span<const std::uint8_t> pixels);

} // namespace bmp::detail
