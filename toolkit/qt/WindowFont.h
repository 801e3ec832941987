#pragma once

#include <QFont>

namespace tk {

// The font of the window, its controls and of text drawn on a canvas: 8-point "MS Sans Serif"
// at 96 dots per inch, that is 11 pixels; DejaVu Sans where that font is not installed. It is
// sized in pixels because the whole layout is kept in pixels.
QFont windowFont();

} // namespace tk
