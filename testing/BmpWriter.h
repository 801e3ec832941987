#pragma once

#include "Color.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Small Windows bitmap files for tests and benchmarks that work with Qt and the toolkit's
// colours, laid out by the builder in BmpBuilder.h.
namespace bmptest {

using PixelAt = std::function<tk::Color(int x, int y)>;

// A 24-bit bottom-up bitmap; the pixel function is asked in picture coordinates, top row 0.
QByteArray bitmap24(int width, int height, const PixelAt& pixelAt);
QByteArray bitmap24(int width, int height, tk::Color fill);

// A 1-bit bitmap with a black (index 0) and white (index 1) palette.
QByteArray monochrome(int width, int height, const std::function<bool(int x, int y)>& whiteAt);

void writeFile(const QString& path, const QByteArray& bytes);

} // namespace bmptest
