#pragma once

#include <cstddef>
#include <cstdint>

// The bounds the reader holds every file to. A file beyond them is Invalid before anything is
// allocated for it. The program's own pictures are a few hundred pixels wide; these leave
// ample room for any picture a player might put in its place.
namespace bmp::limits {

inline constexpr std::int64_t MaxWidth = 16384;
inline constexpr std::int64_t MaxHeight = 16384;
inline constexpr std::int64_t MaxPixels = std::int64_t{1} << 24; // 64 MiB of decoded pixels
inline constexpr std::size_t MaxPaletteEntries = 256;            // 8 bits per pixel at most
// A plain 32-bit picture of maxPixels with headers and a skipped palette fits well below this.
inline constexpr std::uint64_t MaxFileBytes = std::uint64_t{128} << 20;

} // namespace bmp::limits
