#include "IconArt.h"

#include "CardArt.h"
#include "Palette.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

namespace icon_art {
namespace {

// Everything is laid out on an icon of 256 x 256 units; drawIcon scales it to the size asked.
constexpr qreal Side = 256;
const QPointF Centre{Side / 2, Side / 2};

// Three cards fanned from a point below the icon, the wild card on top.
const QSizeF CardSize(card_art::CardWidth * 1.45, card_art::CardHeight * 1.45);
const struct {
    qreal angle;
    int value;
} Fan[] = {{-22, 6}, {0, 5}, {22, card_art::WildValue}};

QTransform placeCard(qreal angle) {
    QTransform place;
    place.translate(128, 236);
    place.rotate(angle);
    place.translate(-CardSize.width() / 2, -CardSize.height() - 46);
    return place;
}

void drawFan(QPainter& painter) {
    for (const auto& [angle, value] : Fan) {
        painter.save();
        painter.setTransform(placeCard(angle), true);
        card_art::drawCard(painter, QRectF(QPointF(0, 0), CardSize), value);
        painter.restore();
    }
}

// Moves the fan's middle onto the icon's centre and scales it down until each card's corners
// lie within the safe circle, a little inside it for the anti-aliased outline.
void fitFanIntoSafeCircle(QPainter& painter) {
    QRectF bounds;
    for (const auto& fanned : Fan) {
        bounds |= placeCard(fanned.angle).mapRect(QRectF(QPointF(0, 0), CardSize));
    }
    const QPointF middle = bounds.center();
    qreal farthest = 0;
    for (const auto& fanned : Fan) {
        const QPolygonF corners =
            placeCard(fanned.angle).map(QPolygonF(QRectF(QPointF(0, 0), CardSize)));
        for (const QPointF& corner : corners) {
            farthest = std::max(farthest, QLineF(middle, corner).length());
        }
    }
    const qreal safeRadius = Side * MaskableSafeDiameter / 2 - 2;
    painter.translate(Centre);
    painter.scale(safeRadius / farthest, safeRadius / farthest);
    painter.translate(-middle);
}

} // namespace

QImage drawIcon(int size, Shape shape) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / Side, size / Side);

    QRadialGradient felt(QPointF(128, 110), 170);
    felt.setColorAt(0.0, palette::TableGreen.lighter(115));
    felt.setColorAt(1.0, palette::TableShadow);
    if (shape == Shape::Tile) {
        painter.setPen(QPen(palette::TableEdge, 4));
        painter.setBrush(felt);
        painter.drawRoundedRect(QRectF(10, 10, 236, 236), 44, 44);
    } else {
        painter.fillRect(QRectF(0, 0, Side, Side), felt);
    }
    if (shape == Shape::Maskable) {
        fitFanIntoSafeCircle(painter);
    }
    drawFan(painter);
    return image;
}

} // namespace icon_art
