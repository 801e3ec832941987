#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Builds small bitmap files field by field, so that a test can start from a valid file and
// change one field.
namespace bmptest {

struct BmpFields {
    std::array<std::uint8_t, 2> signature{'B', 'M'};
    std::uint32_t headerSize = 40;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 8;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> palette; // 0xRRGGBB, written as stored entries
    // Written inside headers of 52 bytes and more, or after a 40-byte header with bit fields.
    std::array<std::uint32_t, 4> masks{};
    std::optional<std::uint32_t> pixelOffset; // default: right after the palette
    std::vector<std::uint8_t> pixels;         // as stored, rows padded by the test
    std::optional<std::size_t> cutAt;         // the file ends after this many bytes
};

inline void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

inline void putInfoHeader(std::vector<std::uint8_t>& out, const BmpFields& f) {
    const std::size_t start = out.size();
    put32(out, f.headerSize);
    put32(out, std::uint32_t(f.width));
    put32(out, std::uint32_t(f.height));
    put16(out, f.planes);
    put16(out, f.bitsPerPixel);
    put32(out, f.compression);
    put32(out, 0);    // image size
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, f.colorsUsed);
    put32(out, 0);
    for (std::size_t i = 0; i < f.masks.size() && 40 + 4 * i < f.headerSize; ++i) {
        put32(out, f.masks[i]);
    }
    while (out.size() - start < f.headerSize) {
        out.push_back(0);
    }
    const bool maskSegment = f.headerSize == 40 && f.compression == 3;
    for (std::size_t i = 0; maskSegment && i < 3; ++i) {
        put32(out, f.masks[i]);
    }
}

inline std::vector<std::uint8_t> buildBmp(const BmpFields& f) {
    std::vector<std::uint8_t> out{f.signature[0], f.signature[1]};
    put32(out, 0); // file size, filled in below
    put32(out, 0);
    put32(out, 0); // pixel offset, filled in below
    const bool core = f.headerSize == 12;
    if (core) {
        put32(out, 12);
        put16(out, std::uint32_t(f.width));
        put16(out, std::uint32_t(f.height));
        put16(out, f.planes);
        put16(out, f.bitsPerPixel);
    } else {
        putInfoHeader(out, f);
    }
    for (const std::uint32_t color : f.palette) {
        out.push_back(std::uint8_t(color));
        out.push_back(std::uint8_t(color >> 8));
        out.push_back(std::uint8_t(color >> 16));
        if (!core) {
            out.push_back(0);
        }
    }
    const std::uint32_t pixelOffset = f.pixelOffset.value_or(std::uint32_t(out.size()));
    while (out.size() < pixelOffset) {
        out.push_back(0);
    }
    out.insert(out.end(), f.pixels.begin(), f.pixels.end());
    for (int i = 0; i < 4; ++i) {
        out[2 + i] = std::uint8_t(out.size() >> (8 * i));
        out[10 + i] = std::uint8_t(pixelOffset >> (8 * i));
    }
    if (f.cutAt && *f.cutAt < out.size()) {
        out.resize(*f.cutAt);
    }
    return out;
}

// The valid files that the tables start from, each 2 x 2 unless said otherwise.

// Bottom row: colours 0, 1; top row: 1, 0.
inline BmpFields indexed8() {
    BmpFields f;
    f.palette = {0x000000, 0xFFFFFF};
    f.colorsUsed = 2;
    f.pixels = {0, 1, 0, 0, 1, 0, 0, 0};
    return f;
}

// Bottom row: red, green; top row: blue, white (0xRRGGBB, alpha byte 0x80 unused).
inline BmpFields plain32() {
    BmpFields f;
    f.bitsPerPixel = 32;
    for (const std::uint32_t color : {0xFF0000U, 0x00FF00U, 0x0000FFU, 0xFFFFFFU}) {
        put32(f.pixels, 0x80000000U | color);
    }
    return f;
}

inline BmpFields bitFields32(std::uint32_t headerSize, std::array<std::uint32_t, 4> masks) {
    BmpFields f = plain32();
    f.headerSize = headerSize;
    f.compression = 3;
    f.masks = masks;
    return f;
}

// Run-length encoded, 3 x 2: a run of three pixels of colour 1 (bottom row), end of line, an
// absolute run of colours 2, 3, 0 with its pad byte (top row), end of bitmap.
inline BmpFields rle8() {
    BmpFields f;
    f.width = 3;
    f.compression = 1;
    f.palette = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00};
    f.colorsUsed = 4;
    f.pixels = {3, 1, 0, 0, 0, 3, 2, 3, 0, 0, 0, 1};
    return f;
}

// Run-length encoded in 4 bits, 3 x 2: a run alternating colours 1 and 2 (bottom row), end of
// line, an absolute run of colours 2, 3, 1 (top row, two bytes, no pad), end of bitmap.
inline BmpFields rle4() {
    BmpFields f = rle8();
    f.bitsPerPixel = 4;
    f.compression = 2;
    f.pixels = {3, 0x12, 0, 0, 0, 3, 0x23, 0x10, 0, 1};
    return f;
}

template <typename Change> BmpFields with(BmpFields fields, Change change) {
    change(fields);
    return fields;
}

} // namespace bmptest
