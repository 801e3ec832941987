/*
 * Decodes uncompressed pixels (indexed, 24-bit and bit-field) into a picture. decodeUncompressed
 * first has storedPixels check that every row is present, then allocates a blank picture and hands
 * all rows to decodeUncompressedRows. decodeUncompressedRows picks the row decoder for the
 * encoding, and can also be called with only some rows, with firstRow saying which stored row
 * comes first. Each row decoder reads whole rows of rowStride bytes, and pictureRow turns each
 * stored row number into its row in the picture, flipping bottom-up files.
 */
#include "BitFieldChannel.h"
#include "BmpPixels.h"
#include "PixelRows.h"

namespace bmp::detail {

namespace {

// Each decoder below turns whole stored rows into the picture's rows; the picture was made
// blank beforehand, once its data was known to be all there.

// 1, 4 or 8 bits per pixel, the leftmost pixel in the highest bits of a byte.
void decodeIndexedRows(std::span<const std::uint8_t> rows, const BitmapLayout& layout,
                       const Palette& palette, std::size_t firstRow, Picture& picture) {
    const std::size_t stride = rowStride(layout);
    const auto bits = unsigned(layout.bitsPerPixel);
    // Pixels per byte and the mask for one pixel: 4 bits gives 2 pixels a byte and the mask 0x0F,
    // 1 bit gives 8 and 0x01.
    const unsigned perByte = 8 / bits;
    const unsigned valueMask = (1U << bits) - 1;
    // Only whole stored rows are decoded; a trailing part of a row adds no row.
    for (std::size_t y = 0; y < rows.size() / stride; ++y) {
        const auto in = rows.subspan(y * stride, stride);
        const auto out = pictureRow(picture, layout.topDown, firstRow + y);
        for (std::size_t x = 0; x < out.size(); ++x) {
            // Shift for pixel x inside its byte. With 4 bits, x 0 shifts by 4 (the high nibble)
            // and x 1 by 0; with 1 bit, x 0 shifts by 7 and x 7 by 0.
            const unsigned shift = 8 - bits * (unsigned(x % perByte) + 1);
            // paletteColor fails as Invalid when the index passes the palette, for example index
            // 200 with a palette of 16.
            out[x] = paletteColor(palette, (in[x / perByte] >> shift) & valueMask);
        }
    }
}

// Blue, green, red.
void decodeRgb24Rows(std::span<const std::uint8_t> rows, const BitmapLayout& layout,
                     std::size_t firstRow, Picture& picture) {
    const std::size_t stride = rowStride(layout);
    for (std::size_t y = 0; y < rows.size() / stride; ++y) {
        const auto in = rows.subspan(y * stride, stride);
        const auto out = pictureRow(picture, layout.topDown, firstRow + y);
        for (std::size_t x = 0; x < out.size(); ++x) {
            // Three bytes a pixel, stored blue first. The row's padding past 3 times the width is
            // never read.
            out[x] = 0xFF000000U | std::uint32_t{in[3 * x + 2]} << 16 |
                     std::uint32_t{in[3 * x + 1]} << 8 | in[3 * x];
        }
    }
}

// 16 or 32 bits per pixel, little-endian, each channel where its mask says.
void decodeBitFieldsRows(std::span<const std::uint8_t> rows, const BitmapLayout& layout,
                         std::size_t firstRow, Picture& picture) {
    const std::size_t stride = rowStride(layout);
    const std::size_t bytesPerPixel = std::size_t(layout.bitsPerPixel) / 8;
    const BitFieldPixel format(layout.masks);
    for (std::size_t y = 0; y < rows.size() / stride; ++y) {
        const auto in = rows.subspan(y * stride, stride);
        const auto out = pictureRow(picture, layout.topDown, firstRow + y);
        for (std::size_t x = 0; x < out.size(); ++x) {
            std::uint32_t value = 0;
            // Builds the value from the last byte down, so the 16-bit bytes 0x34 0x12 give 0x1234.
            for (std::size_t i = bytesPerPixel; i-- > 0;) {
                value = value << 8 | in[x * bytesPerPixel + i];
            }
            out[x] = format.argb(value);
        }
    }
}

} // namespace

void decodeUncompressedRows(std::span<const std::uint8_t> rows, const BitmapLayout& layout,
                            const Palette& palette, std::size_t firstRow, Picture& picture) {
    // Run-length encodings have no fixed-size rows, so here they paint nothing and the picture
    // stays as it was.
    switch (layout.encoding) {
    case Encoding::Indexed:
        decodeIndexedRows(rows, layout, palette, firstRow, picture);
        return;
    case Encoding::Rgb24:
        decodeRgb24Rows(rows, layout, firstRow, picture);
        return;
    case Encoding::BitFields:
        decodeBitFieldsRows(rows, layout, firstRow, picture);
        return;
    case Encoding::Rle8:
    case Encoding::Rle4:
        return;
    }
}

Picture decodeUncompressed(std::span<const std::uint8_t> pixels, const BitmapLayout& layout,
                           const Palette& palette) {
    // Fails as Truncated before anything is allocated. Bytes past the last row are left out.
    const auto stored = storedPixels(pixels, layout);
    // Colour 0 is only a filler: each row decoder writes every pixel of every stored row, and
    // stored holds all height rows.
    Picture picture = blankPicture(layout, 0);
    decodeUncompressedRows(stored, layout, palette, 0, picture);
    return picture;
}

} // namespace bmp::detail
