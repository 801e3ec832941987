#pragma once

#include "BmpLayout.h"
#include "BmpReader.h"

#include <cstdint>
#include <span>
#include <vector>

// One decoder per encoding. Each checks that its data is in the file before it allocates the
// picture, and fails with the reason when the data breaks a rule.
namespace bmp::detail {

using Palette = std::vector<std::uint32_t>; // 0xFFRRGGBB

Palette readPalette(std::span<const std::uint8_t> file, const BitmapLayout& layout);

Picture decodeIndexed(std::span<const std::uint8_t> file, const BitmapLayout& layout,
                      const Palette& palette);
Picture decodeRgb24(std::span<const std::uint8_t> file, const BitmapLayout& layout);
Picture decodeBitFields(std::span<const std::uint8_t> file, const BitmapLayout& layout);
Picture decodeRle8(std::span<const std::uint8_t> file, const BitmapLayout& layout,
                   const Palette& palette);
Picture decodeRle4(std::span<const std::uint8_t> file, const BitmapLayout& layout,
                   const Palette& palette);

} // namespace bmp::detail
