#pragma once

#include <QImage>
#include <QString>

#include <array>

// The picture set the program was started with, and piles drawn from it the way the window
// draws them: on TableGreen, each card's bottom-left colour left out, slots 18 pixels apart.
struct Pictures {
    std::array<QImage, 8> cards; // 0.bmp to 7.bmp
    QImage pileBackground;       // blank.bmp
    QImage table;                // blank2.bmp
};

using PileValues = std::array<int, 5>;

// Throws std::runtime_error naming the picture that cannot be read.
Pictures loadPictures(const QString& folder);

QImage composePile(const Pictures& pictures, const PileValues& values, int slotCount = 5);

// The total of a pile: the wild card 7 counts as the highest other card of its pile.
int pileTotal(const PileValues& values);
