/*
 * Turns drawn card pictures into Windows bitmap files. flattenCard removes the alpha channel so
 * that only the see-through colour marks transparency. writeBitmap stores a picture as run-length
 * coded 8-bit data, built by runLengthBitmap from a palette and encodeRow. When the palette cannot
 * hold the colours, it stores a 24-bit file written by Qt and checked by write24BitBitmap. Every
 * write failure surfaces as std::runtime_error naming the path.
 */
#include "BitmapFile.h"

#include "ColourReduction.h"

#include <QFile>
#include <QHash>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace bitmap_file {
namespace {

QRgb blend(QRgb over, QRgb under) {
    const int a = qAlpha(over);
    // Straight alpha blend, rounded to nearest: a = 128 with top 255 over bottom 0 gives (32640 +
    // 127) / 255 = 128, and a = 255 returns the top colour unchanged.
    auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)),
                mix(qBlue(over), qBlue(under)));
}

std::runtime_error failure(const QString& path, const char* what) {
    return std::runtime_error(QString("%1: %2").arg(path, what).toStdString());
}

// Little-endian, as the bitmap headers require; put32 writes the low half first.
void put16(QByteArray& out, std::uint32_t value) {
    out.append(char(value & 0xFFU));
    out.append(char(value >> 8 & 0xFFU));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value & 0xFFFFU);
    put16(out, value >> 16);
}

// The codes of BI_RLE8: a pair (count, index) paints count pixels of one colour; a zero first
// byte starts an escape: end of line, end of bitmap, or an absolute run of 3 to 255 indices
// padded to an even number of bytes.
constexpr int LongestRun = 255;
constexpr int ShortestAbsolute = 3;
constexpr char Escape = 0;
constexpr char EndOfLine = 0;
constexpr char EndOfBitmap = 1;

// Length of the run of pixels equal to row[x], from 1 up to 255, the most one count byte can hold.
int sameFrom(const std::vector<std::uint8_t>& row, int x) {
    int end = x + 1;
    while (end < int(row.size()) && end - x < LongestRun &&
           row[std::size_t(end)] == row[std::size_t(x)]) {
        ++end;
    }
    return end - x;
}

// Runs of three or more equal pixels are coded as runs; what lies between them goes into
// absolute runs, or into runs of one pixel where it is shorter than an absolute run may be.
void encodeRow(const std::vector<std::uint8_t>& row, QByteArray& out) {
    int x = 0;
    while (x < int(row.size())) {
        const int same = sameFrom(row, x);
        if (same >= ShortestAbsolute) {
            out.append(char(same));
            out.append(char(row[std::size_t(x)]));
            x += same;
            continue;
        }
        int end = x;
        // The stretch grows until a run of three or more begins, so an absolute run never swallows
        // one, or until it reaches 255 pixels.
        while (end < int(row.size()) && end - x < LongestRun &&
               sameFrom(row, end) < ShortestAbsolute) {
            ++end;
        }
        const int count = end - x;
        // For the row 5 5 5 5 2 3, the first pass emits the run (4, 5). The remaining stretch of 2
        // is too short for an absolute run, so it becomes (1, 2) and (1, 3).
        if (count < ShortestAbsolute) {
            for (; x < end; ++x) {
                out.append(char(1));
                out.append(char(row[std::size_t(x)]));
            }
            continue;
        }
        out.append(Escape);
        out.append(char(count));
        for (; x < end; ++x) {
            out.append(char(row[std::size_t(x)]));
        }
        // An absolute run must end on an even byte count, so a run of 3 indices gets one pad byte.
        if (count % 2 != 0) {
            out.append(char(0));
        }
    }
}

void writeFile(const QByteArray& bytes, const QString& path) {
    QFile out(path);
    // A short write fails just as a failed open does.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        throw failure(path, "cannot be written");
    }
}

} // namespace

QImage flattenCard(const QImage& drawn, QColor seeThrough, QColor rim) {
    // Converted to ARGB32, whose straight, unpremultiplied channels are what blend multiplies by
    // alpha.
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage flat(straight.size(), QImage::Format_RGB32);
    const QRgb key = seeThrough.rgb();
    for (int y = 0; y < straight.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            // Only fully transparent pixels become the key; every other pixel, opaque ones
            // included, goes through blend.
            if (qAlpha(in[x]) == 0) {
                out[x] = key;
                continue;
            }
            QRgb pixel = blend(in[x], rim.rgb());
            // A card pixel that blends to the key colour is nudged one step in green, so the
            // window does not see through it.
            if ((pixel & RGB_MASK) == (key & RGB_MASK)) {
                pixel = qRgb(qRed(pixel), qGreen(pixel) + 1, qBlue(pixel));
            }
            out[x] = pixel;
        }
    }
    return flat;
}

void write24BitBitmap(const QImage& image, const QString& path) {
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
        throw failure(path, "cannot be written");
    }

    // The window takes a picture's bottom-left pixel as its see-through colour, which only
    // holds for a true-colour file; make sure Qt wrote one.
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly)) {
        throw failure(path, "cannot be read back");
    }
    const QByteArray header = written.read(30);
    const bool isBmp = header.size() == 30 && header.startsWith("BM");
    // biBitCount lies at byte 28 of the file, 14 bytes of file header plus 14 into the info
    // header, and is stored little-endian.
    const int bitsPerPixel = isBmp ? quint8(header[28]) | quint8(header[29]) << 8 : 0;
    if (bitsPerPixel != 24) {
        throw failure(path, "was not written as a 24-bit bitmap");
    }
}

std::optional<QByteArray> runLengthBitmap(const QImage& image) {
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> colours = colour_reduction::coloursOf(picture);
    // An 8-bit palette holds at most 256 entries; writeBitmap then falls back to 24 bits.
    if (colours.size() > 256) {
        return std::nullopt;
    }
    QHash<QRgb, std::uint8_t> indexOf;
    for (int i = 0; i < int(colours.size()); ++i) {
        indexOf.insert(colours[i], std::uint8_t(i));
    }

    QByteArray data;
    std::vector<std::uint8_t> row(std::size_t(picture.width()));
    // Rows are written from the bottom line up. Each ends with an end-of-line escape except the
    // top row, which ends the bitmap.
    for (int y = picture.height() - 1; y >= 0; --y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            row[std::size_t(x)] = indexOf.value(pixels[x]);
        }
        encodeRow(row, data);
        data.append(Escape);
        data.append(y > 0 ? EndOfLine : EndOfBitmap);
    }

    constexpr std::uint32_t FileHeaderBytes = 14;
    constexpr std::uint32_t InfoHeaderBytes = 40;
    constexpr std::uint32_t DotsPerMetre = 2835; // 72 dots per inch
    // Pixel data starts after both headers and four bytes per palette entry; 256 colours give 14 +
    // 40 + 1024 = 1078.
    const auto pixelOffset = FileHeaderBytes + InfoHeaderBytes + 4 * std::uint32_t(colours.size());
    QByteArray file("BM");
    put32(file, pixelOffset + std::uint32_t(data.size()));
    put32(file, 0);
    put32(file, pixelOffset);
    put32(file, InfoHeaderBytes);
    put32(file, std::uint32_t(picture.width()));
    put32(file, std::uint32_t(picture.height())); // positive: bottom up, as run lengths must be
    put16(file, 1);                               // planes
    put16(file, 8);                               // bits per pixel
    put32(file, 1);                               // BI_RLE8
    put32(file, std::uint32_t(data.size()));
    put32(file, DotsPerMetre);
    put32(file, DotsPerMetre);
    put32(file, std::uint32_t(colours.size()));
    put32(file, 0); // every colour is important
    // Each palette entry is stored as blue, green, red, then a reserved zero byte.
    for (const QRgb colour : colours) {
        file.append(char(qBlue(colour)));
        file.append(char(qGreen(colour)));
        file.append(char(qRed(colour)));
        file.append(char(0));
    }
    file.append(data);
    return file;
}

Encoding writeBitmap(const QImage& image, const QString& path, Encoding encoding) {
    // Only RunLength tries the palette form. A nullopt from runLengthBitmap drops through to the
    // 24-bit path, and the return value reports which encoding was used.
    if (encoding == Encoding::RunLength) {
        if (const auto file = runLengthBitmap(image)) {
            writeFile(*file, path);
            return Encoding::RunLength;
        }
    }
    write24BitBitmap(image, path);
    return Encoding::TrueColour;
}

} // namespace bitmap_file
