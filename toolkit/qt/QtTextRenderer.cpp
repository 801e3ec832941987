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

void renderText(Bitmap& target, int x, int y, const std::string& text, Color background) {
    // Painted straight into the bitmap's pixels, which Qt sees as an image of its own format.
    QImage image(reinterpret_cast<uchar*>(target.data()), target.width(), target.height(),
                 static_cast<qsizetype>(target.width()) * 4, QImage::Format_RGB32);
    // Without smoothing every pixel of the text is either ink or background, as on a screen
    // font of the platform.
    QFont font = windowFont();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QString shown = toQString(text);
    QPainter painter(&image);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()),
                     qcolorOf(background));
    painter.setFont(font);
    painter.setPen(QGuiApplication::palette().color(QPalette::WindowText));
    painter.drawText(x, y + metrics.ascent(), shown);
}

} // namespace tk
