#include "TextRenderer.h"

#include "NativeControl.h"
#include "QtColor.h"
#include "WindowFont.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace tk {

namespace {

// Without smoothing every pixel of the text is either ink or background, as on a screen font of
// the platform.
QFont unsmoothedWindowFont() {
    QFont font = windowFont();
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

void renderText(Bitmap& target, int x, int y, const std::string& text, Color background) {
    // Painted straight into the bitmap's pixels, which Qt sees as an image of its own format.
    QImage image(reinterpret_cast<uchar*>(target.data()), target.width(), target.height(),
                 static_cast<qsizetype>(target.width()) * 4, QImage::Format_RGB32);
    const QFont font = unsmoothedWindowFont();
    const QFontMetrics metrics(font);
    const QString shown = toQString(text);
    QPainter painter(&image);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                     qcolorOf(background));
    painter.setFont(font);
    painter.setPen(qcolorOf(windowTextColor()));
    painter.drawText(x, y + metrics.ascent(), shown);
}

Size textExtent(const std::string& text) {
    const QFontMetrics metrics(unsmoothedWindowFont());
    return {metrics.horizontalAdvance(toQString(text)), metrics.height()};
}

Color windowTextColor() {
    return colorOf(QGuiApplication::palette().color(QPalette::WindowText));
}

} // namespace tk
