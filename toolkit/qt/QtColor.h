/*
 * Converts Color to QColor and back through red, green and blue only; any alpha a QColor holds is
 * dropped.
 */
#pragma once

#include "Color.h"

#include <QColor>

namespace tk {

inline QColor qcolorOf(Color color) {
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

inline Color colorOf(const QColor& color) {
    return colorFromRgb(color.red(), color.green(), color.blue());
}

} // namespace tk
