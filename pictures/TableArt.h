#pragma once

#include "TableLayout.h"

#include <QImage>

// The backgrounds: the pile picture shown before the first draw, and the card table.
namespace table_art {

QImage drawPileBackground();
QImage drawTable();

} // namespace table_art
