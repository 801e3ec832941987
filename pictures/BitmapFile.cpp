#include "BitmapFile.h"

#include <QFile>

#include <stdexcept>

namespace bitmap_file {
namespace {

QRgb blend(QRgb over, QRgb under) {
    const int a = qAlpha(over);
    auto mix = [a](int top, int bottom) { return (top * a + bottom * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)),
                mix(qBlue(over), qBlue(under)));
}

std::runtime_error failure(const QString& path, const char* what) {
    return std::runtime_error(QString("%1: %2").arg(path, what).toStdString());
}

} // namespace

QImage flattenCard(const QImage& drawn, QColor seeThrough, QColor rim) {
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage flat(straight.size(), QImage::Format_RGB32);
    const QRgb key = seeThrough.rgb();
    for (int y = 0; y < straight.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            if (qAlpha(in[x]) == 0) {
                out[x] = key;
                continue;
            }
            QRgb pixel = blend(in[x], rim.rgb());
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
    const int bitsPerPixel = isBmp ? quint8(header[28]) | quint8(header[29]) << 8 : 0;
    if (bitsPerPixel != 24) {
        throw failure(path, "was not written as a 24-bit bitmap");
    }
}

} // namespace bitmap_file
