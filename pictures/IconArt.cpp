#include "IconArt.h"

#include "CardArt.h"
#include "Palette.h"

#include <QPainter>
#include <QRadialGradient>

namespace icon_art {

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);

    QRadialGradient felt(QPointF(128, 110), 170);
    felt.setColorAt(0.0, palette::TableGreen.lighter(115));
    felt.setColorAt(1.0, palette::TableShadow);
    painter.setPen(QPen(palette::TableEdge, 4));
    painter.setBrush(felt);
    painter.drawRoundedRect(QRectF(10, 10, 236, 236), 44, 44);

    // Three cards fanned from a point below the icon, the wild card on top.
    const QSizeF card(card_art::CardWidth * 1.45, card_art::CardHeight * 1.45);
    const struct {
        qreal angle;
        int value;
    } fan[] = {{-22, 6}, {0, 5}, {22, card_art::WildValue}};
    for (const auto& [angle, value] : fan) {
        painter.save();
        painter.translate(128, 236);
        painter.rotate(angle);
        painter.translate(-card.width() / 2, -card.height() - 46);
        card_art::drawCard(painter, QRectF(QPointF(0, 0), card), value);
        painter.restore();
    }
    return image;
}

} // namespace icon_art
