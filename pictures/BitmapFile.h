#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace bitmap_file {

// Turns a card drawn with an alpha channel into the opaque picture the window draws with
// transparency: untouched pixels become `seeThrough`, the anti-aliased rim is blended onto
// `rim`, and no pixel of the card itself may end up in the see-through colour.
QImage flattenCard(const QImage& drawn, QColor seeThrough, QColor rim);

// Writes a 24-bit Windows bitmap. Throws std::runtime_error when the file cannot be written
// or does not come out as a 24-bit bitmap.
void write24BitBitmap(const QImage& image, const QString& path);

} // namespace bitmap_file
