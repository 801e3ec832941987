/*
 * Builds uncompressed BMP files in memory for the tests, either 24-bit from a colour per pixel or
 * a fill, or 1-bit with a two-entry palette, and writes such bytes to a file. headers lays down
 * the 14-byte file header and the 40-byte info header, sizing both from rowBytes. Each builder
 * then appends the palette, if any, and the rows.
 */
#include "BmpWriter.h"

#include <QFile>

#include <cstdint>
#include <stdexcept>

namespace testbmp {

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;

// Little-endian, low byte first, as BMP stores every field.
void put16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>(value >> 8 & 0xFF));
}

void put32(QByteArray& bytes, std::uint32_t value) {
    put16(bytes, static_cast<int>(value & 0xFFFF));
    put16(bytes, static_cast<int>(value >> 16));
}

// Rows are padded to whole 4-byte words: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16 bytes,
// 15 of pixels and 1 of padding.
int rowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

QByteArray headers(int width, int height, int bitsPerPixel, int paletteEntries) {
    // Each palette entry takes 4 bytes, so the monochrome file's pixels start at 14 + 40 + 8 = 62.
    const int pixelOffset = FileHeaderSize + InfoHeaderSize + 4 * paletteEntries;
    const int imageSize = rowBytes(width, bitsPerPixel) * height;
    QByteArray bytes("BM");
    put32(bytes, static_cast<std::uint32_t>(pixelOffset + imageSize));
    put32(bytes, 0);
    put32(bytes, static_cast<std::uint32_t>(pixelOffset));
    put32(bytes, InfoHeaderSize);
    put32(bytes, static_cast<std::uint32_t>(width));
    put32(bytes, static_cast<std::uint32_t>(height));
    put16(bytes, 1);
    put16(bytes, bitsPerPixel);
    put32(bytes, 0); // no compression
    put32(bytes, static_cast<std::uint32_t>(imageSize));
    put32(bytes, 3780); // 96 dots per inch
    put32(bytes, 3780);
    put32(bytes, static_cast<std::uint32_t>(paletteEntries));
    put32(bytes, 0);
    return bytes;
}

} // namespace

QByteArray bitmap24(int width, int height, const PixelAt& pixelAt) {
    QByteArray bytes = headers(width, height, 24, 0);
    const int padding = rowBytes(width, 24) - 3 * width;
    // A positive height in the header means rows are stored from the bottom up, so row height - 1
    // goes first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const tk::Color color = pixelAt(x, y);
            // Pixel bytes are in blue, green, red order.
            bytes.append(static_cast<char>(tk::blueOf(color)));
            bytes.append(static_cast<char>(tk::greenOf(color)));
            bytes.append(static_cast<char>(tk::redOf(color)));
        }
        bytes.append(padding, '\0');
    }
    return bytes;
}

QByteArray bitmap24(int width, int height, tk::Color fill) {
    return bitmap24(width, height, [fill](int, int) { return fill; });
}

QByteArray monochrome(int width, int height, const std::function<bool(int x, int y)>& whiteAt) {
    QByteArray bytes = headers(width, height, 1, 2);
    put32(bytes, 0x00000000); // index 0: black
    put32(bytes, 0x00FFFFFF); // index 1: white
    const int stride = rowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            if (whiteAt(x, y)) {
                // The leftmost pixel is the byte's top bit: x = 9 sets mask 0x40 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        bytes.append(row);
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed open and a short write both throw.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write test file " + path.toStdString());
    }
}

} // namespace testbmp
