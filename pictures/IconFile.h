#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace icon_file {

// Writes a Windows icon file holding each picture as one of its sizes, stored as PNG (which
// Windows reads in icon files since Vista). Every picture is square and at most 256 pixels wide;
// throws std::runtime_error when the file cannot be written.
void writeIconFile(const std::vector<QImage>& sizes, const QString& path);

// Writes the picture as a palette PNG (8 bits a pixel, alpha in the palette), as small as
// deflate makes it, after bringing it down to the palette's 256 colours where it has more.
// Throws std::runtime_error when the file cannot be written or does not come out as a palette
// PNG.
void writePalettePng(const QImage& picture, const QString& path);

} // namespace icon_file
