#pragma once

#include <QImage>

namespace icon_art {

// The program's icon: a fan of three cards on a piece of the green table, size x size pixels.
QImage drawIcon(int size);

} // namespace icon_art
