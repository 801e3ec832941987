#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace icon_file {

// Writes a Windows icon file holding each picture as one of its sizes, stored as PNG (which
// Windows reads in icon files since Vista). Every picture is square and at most 256 pixels wide;
// throws std::runtime_error when the file cannot be written.
void writeIconFile(const std::vector<QImage>& sizes, const QString& path);

} // namespace icon_file
