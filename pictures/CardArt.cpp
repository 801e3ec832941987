/*
 * Paints one card face, plain or wild, with QPainter in a fixed card coordinate space. drawCard
 * saves the painter, maps card units onto the target rectangle, and hands off to drawPlainCard or
 * drawWildCard. Those build the face, frame, corner indices and pips, or the medallion, from the
 * path and gradient helpers. The helpers set the pen and brush they draw with, and only drawCard
 * restores the caller's painter state.
 */
#include "CardArt.h"

#include "Palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <span>

namespace card_art {
namespace {

// Everything below is laid out on a card of 71 x 100 units; drawCard scales it to the target.
constexpr qreal CornerRadius = 5.5;
// Inset by half a unit, so the one-unit border pen lies wholly inside the card rectangle.
const QRectF Outline{0.5, 0.5, CardWidth - 1.0, CardHeight - 1.0};

QColor inkFor(int value) {
    // Odd values get red ink and even ones black: 1, 3 and 5 red; 2, 4 and 6 black.
    return value % 2 == 1 ? palette::RedInk : palette::BlackInk;
}

// A diamond with gently curved-in sides: the pip of every plain card.
QPainterPath pipPath(QPointF centre, qreal halfWidth, qreal halfHeight) {
    const qreal cx = centre.x();
    const qreal cy = centre.y();
    // The control points sit at 0.34 of the half sizes, pulling each side in toward the centre; at
    // 0.5 the sides would be straight lines.
    const qreal bend = 0.34;
    QPainterPath path;
    path.moveTo(cx, cy - halfHeight);
    path.quadTo(cx + halfWidth * bend, cy - halfHeight * bend, cx + halfWidth, cy);
    path.quadTo(cx + halfWidth * bend, cy + halfHeight * bend, cx, cy + halfHeight);
    path.quadTo(cx - halfWidth * bend, cy + halfHeight * bend, cx - halfWidth, cy);
    path.quadTo(cx - halfWidth * bend, cy - halfHeight * bend, cx, cy - halfHeight);
    path.closeSubpath();
    return path;
}

void drawPip(QPainter& painter, QPointF centre, qreal halfWidth, qreal halfHeight, QColor ink) {
    // The gradient runs corner to corner across the pip's box, lighter at the top left and darker
    // at the bottom right.
    QLinearGradient shade(centre.x() - halfWidth, centre.y() - halfHeight, centre.x() + halfWidth,
                          centre.y() + halfHeight);
    shade.setColorAt(0.0, ink.lighter(135));
    shade.setColorAt(1.0, ink.darker(115));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(pipPath(centre, halfWidth, halfHeight));
}

// A five-pointed star: the mark of the wild card.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points = 5) {
    QPainterPath path;
    // Corners alternate between the outer and inner radius, starting straight up at -pi/2 and
    // stepping pi/points. With five points that is 36 degrees, so ten corners close the star.
    for (int i = 0; i < 2 * points; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF corner(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0) {
            path.moveTo(corner);
        } else {
            path.lineTo(corner);
        }
    }
    path.closeSubpath();
    return path;
}

QFont indexFont(qreal pixelSize) {
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void drawFace(QPainter& painter) {
    QLinearGradient face(0, 0, 0, CardHeight);
    face.setColorAt(0.0, palette::CardFaceTop);
    face.setColorAt(1.0, palette::CardFaceBottom);
    painter.setBrush(face);
    painter.setPen(QPen(palette::CardBorder, 1.0));
    painter.drawRoundedRect(Outline, CornerRadius, CornerRadius);
}

void drawInnerFrame(QPainter& painter, QColor ink) {
    QColor line = ink;
    line.setAlpha(70);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(line, 0.8));
    // The frame starts 3.5 units in from each side and runs from 19.5 units down to 19.5 units
    // above the bottom, leaving room for the corner indices.
    painter.drawRoundedRect(QRectF(3.5, 19.5, CardWidth - 7.0, CardHeight - 39.0), 3, 3);
}

// The value and a small pip in both top corners, so the top of a fanned card shows its value,
// and once more upside down in the bottom right corner.
void drawIndices(QPainter& painter, int value, QColor ink) {
    const QString digit = QString::number(value);
    const QFont font = indexFont(14);
    const QRectF leftCell(2, 1, 13, 16);
    const QRectF rightCell(CardWidth - 15, 1, 13, 16);

    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(leftCell, Qt::AlignCenter, digit);
    painter.drawText(rightCell, Qt::AlignCenter, digit);
    drawPip(painter, QPointF(19.5, 9.5), 3.6, 5.2, ink);
    drawPip(painter, QPointF(CardWidth - 19.5, 9.5), 3.6, 5.2, ink);

    painter.save();
    // A half turn about the card's far corner maps the top-left cell onto the bottom right, upside
    // down.
    painter.translate(CardWidth, CardHeight);
    painter.rotate(180);
    painter.setPen(ink);
    painter.drawText(leftCell, Qt::AlignCenter, digit);
    drawPip(painter, QPointF(19.5, 9.5), 3.6, 5.2, ink);
    painter.restore();
}

struct PipSpot {
    qreal x;
    qreal y;
};

std::span<const PipSpot> pipLayout(int value) {
    // Three columns of pip centres, 12 units apart around the centre line at 35.5.
    constexpr qreal L = 23.5, C = 35.5, R = 47.5;
    static const std::array<PipSpot, 1> OnePip{{{C, 50}}};
    static const std::array<PipSpot, 2> TwoPips{{{C, 32}, {C, 68}}};
    static const std::array<PipSpot, 3> ThreePips{{{C, 29}, {C, 50}, {C, 71}}};
    static const std::array<PipSpot, 4> FourPips{{{L, 33}, {R, 33}, {L, 67}, {R, 67}}};
    static const std::array<PipSpot, 5> FivePips{{{L, 31}, {R, 31}, {C, 50}, {L, 69}, {R, 69}}};
    static const std::array<PipSpot, 6> SixPips{
        {{L, 30}, {R, 30}, {L, 50}, {R, 50}, {L, 70}, {R, 70}}};
    switch (value) {
    case 1:
        return OnePip;
    case 2:
        return TwoPips;
    case 3:
        return ThreePips;
    case 4:
        return FourPips;
    case 5:
        return FivePips;
    // Any value other than 1 to 5, 6 included, gets the six-pip layout.
    default:
        return SixPips;
    }
}

void drawPlainCard(QPainter& painter, int value) {
    const QColor ink = inkFor(value);
    drawFace(painter);
    drawInnerFrame(painter, ink);
    drawIndices(painter, value, ink);
    // The 1 does not use pipLayout. It gets one pip twice the usual half sizes, inside a faint
    // ring.
    if (value == 1) {
        QColor ring = ink;
        ring.setAlpha(90);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ring, 1.0));
        painter.drawEllipse(QPointF(35.5, 50), 21, 21);
        drawPip(painter, QPointF(35.5, 50), 13, 18, ink);
        return;
    }
    for (const PipSpot spot : pipLayout(value)) {
        drawPip(painter, QPointF(spot.x, spot.y), 6.5, 9, ink);
    }
}

void drawWildCard(QPainter& painter) {
    drawFace(painter);

    // A medallion with a ray pattern, and a large star on it.
    const QPointF centre(35.5, 50);
    const QRectF medallion(9.5, 23.5, 52, 53);
    QRadialGradient glow(centre, 30);
    glow.setColorAt(0.0, palette::GoldLight);
    glow.setColorAt(0.7, palette::Gold);
    glow.setColorAt(1.0, palette::Purple);
    painter.setPen(QPen(palette::Purple, 1.0));
    painter.setBrush(glow);
    painter.drawRoundedRect(medallion, 6, 6);

    painter.save();
    // The clip cuts the 60-unit rays off one unit inside the medallion's edge.
    painter.setClipRect(medallion.adjusted(1, 1, -1, -1));
    QColor ray = palette::GoldLight;
    ray.setAlpha(110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ray);
    // Only even i draw, giving six 30-degree wedges with 30-degree gaps between them, once round.
    for (int i = 0; i < 12; i += 2) {
        const qreal a0 = i * M_PI / 6, a1 = (i + 1) * M_PI / 6;
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.lineTo(centre + QPointF(60 * qCos(a0), 60 * qSin(a0)));
        wedge.lineTo(centre + QPointF(60 * qCos(a1), 60 * qSin(a1)));
        wedge.closeSubpath();
        painter.drawPath(wedge);
    }
    painter.restore();

    QLinearGradient starShade(20, 30, 50, 70);
    starShade.setColorAt(0.0, QColor(236, 64, 72));
    starShade.setColorAt(1.0, palette::RedInk.darker(130));
    painter.setPen(QPen(palette::Purple.darker(130), 1.0));
    painter.setBrush(starShade);
    painter.drawPath(starPath(centre + QPointF(0, 1.5), 21, 8.5));

    // Top strip: star, the word, star; the same upside down at the bottom.
    auto strip = [&] {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette::Purple);
        painter.drawPath(starPath(QPointF(9.5, 9.5), 6.5, 2.7));
        painter.drawPath(starPath(QPointF(CardWidth - 9.5, 9.5), 6.5, 2.7));
        painter.setFont(indexFont(10));
        painter.setPen(palette::Purple);
        painter.drawText(QRectF(15, 2, CardWidth - 30, 15), Qt::AlignCenter, "JOKER");
    };
    // The strip is drawn twice; the second copy is turned about the far corner like the indices,
    // so it also runs along the bottom.
    strip();
    painter.save();
    painter.translate(CardWidth, CardHeight);
    painter.rotate(180);
    strip();
    painter.restore();
}

} // namespace

void drawCard(QPainter& painter, const QRectF& card, int value) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The translation comes before the scale, so the offset stays in target pixels and only the
    // card drawing is scaled.
    painter.translate(card.topLeft());
    // Scaling by the target size over the card size maps card units to pixels; a target twice the
    // card in each direction draws every unit as two pixels.
    painter.scale(card.width() / CardWidth, card.height() / CardHeight);
    if (value == WildValue) {
        drawWildCard(painter);
    } else {
        drawPlainCard(painter, value);
    }
    // Restoring the saved state undoes the render hints and the transform for the caller.
    painter.restore();
}

} // namespace card_art
