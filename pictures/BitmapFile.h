#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <optional>

namespace bitmap_file {

// Turns a card drawn with an alpha channel into the opaque picture the window draws with
// transparency: untouched pixels become `seeThrough`, the anti-aliased rim is blended onto
// `rim`, and no pixel of the card itself may end up in the see-through colour.
QImage flattenCard(const QImage& drawn, QColor seeThrough, QColor rim);

// Writes a 24-bit Windows bitmap. Throws std::runtime_error when the file cannot be written
// or does not come out as a 24-bit bitmap.
void write24BitBitmap(const QImage& image, const QString& path);

// The picture as an 8-bit run-length encoded Windows bitmap (BI_RLE8, stored bottom up), with
// a palette of exactly its colours; nothing when it has more than 256 colours. Every pixel is
// coded: no row ends early and nothing is skipped with a delta.
std::optional<QByteArray> runLengthBitmap(const QImage& image);

// How a picture is stored on disk.
enum class Encoding {
    TrueColour, // 24 bits a pixel, uncompressed
    RunLength,  // BI_RLE8 where the picture has at most 256 colours, 24-bit otherwise
};

// Writes the picture in the encoding asked for and returns the one used. Throws
// std::runtime_error when the file cannot be written.
Encoding writeBitmap(const QImage& image, const QString& path, Encoding encoding);

} // namespace bitmap_file
