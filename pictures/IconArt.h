#pragma once

#include <QImage>

namespace icon_art {

// How the icon meets the edges of its square.
enum class Shape {
    // A rounded piece of the table, see-through around it: the desktop's icons, and the page's
    // in the browser's tab.
    Tile,
    // The table fills the whole square, the fan as on the tile: a home screen rounds the corners
    // itself, and would put a see-through icon on a plate of its own colour.
    Square,
    // The table fills the whole square and the fan lies inside the central circle of 80 % of the
    // square's width, which every mask a home screen may cut the icon with leaves whole.
    Maskable,
};

// The program's icon: a fan of three cards on a piece of the green table, size x size pixels.
QImage drawIcon(int size, Shape shape = Shape::Tile);

// The share of the square's width that a maskable icon's art keeps within, as a diameter.
inline constexpr double MaskableSafeDiameter = 0.8;

} // namespace icon_art
