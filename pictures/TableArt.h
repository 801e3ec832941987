#pragma once

#include <QImage>

// The backgrounds: the pile picture shown before the first draw, and the card table.
namespace table_art {

inline constexpr int PileWidth = 71;
inline constexpr int PileHeight = 172;
inline constexpr int TableWidth = 529;
inline constexpr int TableHeight = 201;

// Where the window writes the total of pile p (1 to 6) on the table, and the strip it uses.
inline constexpr int totalX(int pile) {
    return 79 * (pile - 1) + 15;
}
inline constexpr int TotalY = 180;

QImage drawPileBackground();
QImage drawTable();

} // namespace table_art
