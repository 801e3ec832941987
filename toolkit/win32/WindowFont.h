#pragma once

#include <windows.h>

namespace tk {

// The font of the window, its controls and of text drawn on a canvas: "MS Sans Serif" at
// 8 points where it is installed, else the system's message font, at the given DPI. Text drawn
// into bitmaps takes it at 96 dots per inch and unsmoothed, as the layout is kept in pixels.
// The caller owns the font.
HFONT createWindowFont(UINT dpi, bool smoothed);

} // namespace tk
