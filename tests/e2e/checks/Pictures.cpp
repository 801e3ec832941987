/*
 * Loads the picture set and redraws piles from it the way the window draws them, giving the checks
 * an expected image for each pile. Each picture is converted to RGB32, and any picture that cannot
 * be read throws. composePile fills a pile with the table's green and lays the cards on it slot by
 * slot, 18 pixels apart, leaving out each card's key colour. pileTotal adds up the values of a
 * pile, counting a 7 as the highest other card.
 */
#include "Pictures.h"

#include <QDir>

#include <algorithm>
#include <stdexcept>

namespace {

// The table's green written out on purpose, not taken from the program: an independent oracle.
const QRgb TableGreen = qRgb(73, 153, 70);

QImage load(const QDir& folder, const QString& name) {
    QImage image(folder.filePath(name));
    if (image.isNull()) {
        throw std::runtime_error(
            QString("cannot read %1").arg(folder.filePath(name)).toStdString());
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// Copies each pixel of the card except those of its key colour, the bottom-left pixel. Rows below
// the target's bottom and columns past its right edge are skipped.
void drawSeeThrough(QImage& target, const QImage& card, int top) {
    const QRgb key = card.pixel(0, card.height() - 1);
    for (int y = 0; y < card.height() && top + y < target.height(); ++y) {
        for (int x = 0; x < card.width() && x < target.width(); ++x) {
            if (const QRgb p = card.pixel(x, y); p != key) {
                target.setPixel(x, top + y, p);
            }
        }
    }
}

} // namespace

Pictures loadPictures(const QString& folder) {
    const QDir dir(folder);
    Pictures pictures;
    for (int value = 0; value < 8; ++value) {
        pictures.cards[value] = load(dir, QString("%1.bmp").arg(value));
    }
    pictures.pileBackground = load(dir, "blank.bmp");
    pictures.table = load(dir, "blank2.bmp");
    return pictures;
}

QImage composePile(const Pictures& pictures, const PileValues& values, int slotCount) {
    QImage pile(71, 172, QImage::Format_RGB32);
    pile.fill(TableGreen);
    // Each card is drawn over the one before it, so only the top 18 rows of a covered card show.
    for (int s = 0; s < slotCount; ++s) {
        drawSeeThrough(pile, pictures.cards[values[s]], 18 * s);
    }
    return pile;
}

// For example, the pile {5, 7, 3, 0, 0} has a total of 5 + 3 = 8, and with the 7 counting as the
// best card, 5, the total becomes 13.
int pileTotal(const PileValues& values) {
    int best = 0, total = 0;
    bool wild = false;
    for (const int v : values) {
        if (v == 7) {
            wild = true;
        } else {
            best = std::max(best, v);
            total += v;
        }
    }
    return wild ? total + best : total;
}
