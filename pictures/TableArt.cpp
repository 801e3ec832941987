#include "TableArt.h"

#include "Palette.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace table_art {
namespace {

// The text box lies over this part of the table, which stays plain TableGreen so the box,
// which takes its colour from the table, blends in.
const QRect MemoArea{MemoLeft - TableLeft, MemoTop - TableTop, MemoWidth, MemoHeight};

// The frame around each total, centred on its digits: the text starts with three spaces.
QRectF plaqueFor(int pile) {
    return QRectF(totalLeft(pile) - 9.5, 175.5, 53, 22);
}

void drawDashedCard(QPainter& painter, const QRectF& card) {
    painter.setBrush(palette::TableGreen);
    QPen dash(palette::TableLight, 1.0, Qt::DashLine);
    dash.setDashPattern({3, 2});
    painter.setPen(dash);
    painter.drawRoundedRect(card, 5.5, 5.5);
}

} // namespace

QImage drawPileBackground() {
    QImage image(PileWidth, PileHeight, QImage::Format_RGB32);
    image.fill(palette::TableGreen);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A ghost of the fan of three cards the draw will put here.
    for (int slot = 0; slot < 3; ++slot) {
        drawDashedCard(painter, QRectF(0.5, 0.5 + SlotStep * slot, PileWidth - 1.0, 99));
    }

    QColor mark = palette::TableLight;
    mark.setAlpha(150);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    const QPointF centre(35.5, 36 + 50);
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -15));
    diamond.quadTo(centre + QPointF(3.7, -5), centre + QPointF(11, 0));
    diamond.quadTo(centre + QPointF(3.7, 5), centre + QPointF(0, 15));
    diamond.quadTo(centre + QPointF(-3.7, 5), centre + QPointF(-11, 0));
    diamond.quadTo(centre + QPointF(-3.7, -5), centre + QPointF(0, -15));
    painter.drawPath(diamond);
    return image;
}

QImage drawTable() {
    QImage image(TableWidth, TableHeight, QImage::Format_RGB32);
    image.fill(palette::TableGreen);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The rail under the piles, with a framed cell for each total.
    painter.fillRect(QRect(0, PileHeight + 1, TableWidth, TableHeight - PileHeight - 1),
                     palette::TableShadow);
    painter.fillRect(QRect(0, PileHeight, TableWidth, 1), palette::TableEdge);
    painter.fillRect(QRect(0, TableHeight - 1, TableWidth, 1), palette::TableEdge);
    for (int pile = 1; pile <= 6; ++pile) {
        painter.setPen(QPen(palette::TableLight, 1.0));
        painter.setBrush(palette::TableGreen);
        painter.drawRoundedRect(plaqueFor(pile), 4, 4);
    }

    // The panel of the sorted values, to the right of the last pile.
    QFont caption("DejaVu Sans");
    caption.setBold(true);
    caption.setPixelSize(10);
    painter.setFont(caption);
    painter.setPen(QColor(238, 234, 200));
    painter.drawText(QRectF(474, 20, 54, 14), Qt::AlignCenter, "Werte");
    painter.setPen(QPen(palette::TableLight, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(MemoArea).adjusted(-3.5, -3.5, 3.5, 3.5), 4, 4);
    // The frame's anti-aliasing must not reach into the area under the text box.
    painter.fillRect(MemoArea, palette::TableGreen);
    painter.end();
    return image;
}

} // namespace table_art
