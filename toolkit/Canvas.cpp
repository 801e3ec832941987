#include "Canvas.h"

#include "WindowFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace tk {

namespace {

constexpr QRgb RgbMask = 0x00FFFFFFU;

void copyRow(const QRgb* from, QRgb* to, int count, bool skipKey, QRgb key) {
    if (!skipKey) {
        std::copy_n(from, count, to);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if ((from[i] & RgbMask) != key) {
            to[i] = from[i];
        }
    }
}

} // namespace

Canvas::Canvas(Bitmap& target, std::function<void()> changed)
    : target_(&target)
    , changed_(std::move(changed)) {}

void Canvas::drawRectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top || target_->empty()) {
        return;
    }
    const int width = right - left;
    const int height = bottom - top;
    const QColor outline = qcolorOf(Black);
    QPainter painter(&target_->image());
    painter.fillRect(QRect(left, top, width, height), qcolorOf(brush_));
    painter.fillRect(QRect(left, top, width, 1), outline);
    painter.fillRect(QRect(left, bottom - 1, width, 1), outline);
    painter.fillRect(QRect(left, top, 1, height), outline);
    painter.fillRect(QRect(right - 1, top, 1, height), outline);
    changed();
}

void Canvas::drawBitmap(int x, int y, const Bitmap& source) {
    QImage& to = target_->image();
    const QImage& from = source.image();
    const QRect area = QRect(x, y, from.width(), from.height()) & to.rect();
    if (area.isEmpty()) {
        return;
    }
    const QRgb key = qrgbOf(source.transparentColor()) & RgbMask;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        const auto* fromRow = reinterpret_cast<const QRgb*>(from.constScanLine(row - y));
        auto* toRow = reinterpret_cast<QRgb*>(to.scanLine(row));
        copyRow(fromRow + (area.left() - x), toRow + area.left(), area.width(),
                source.transparent(), key);
    }
    changed();
}

void Canvas::writeText(int x, int y, const QString& text) {
    if (target_->empty()) {
        return;
    }
    // Without smoothing every pixel of the text is either ink or background, as on a screen
    // font of the platform.
    QFont font = windowFont();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QPainter painter(&target_->image());
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                     qcolorOf(brush_));
    painter.setFont(font);
    painter.setPen(QGuiApplication::palette().color(QPalette::WindowText));
    painter.drawText(x, y + metrics.ascent(), text);
    changed();
}

Color Canvas::pixelAt(int x, int y) const {
    const QImage& image = target_->image();
    if (!image.valid(x, y)) {
        return InvalidColor;
    }
    return colorOf(image.pixel(x, y));
}

void Canvas::changed() const {
    if (changed_) {
        changed_();
    }
}

} // namespace tk
