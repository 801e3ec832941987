#pragma once

#include <windows.h>

namespace tk {

// The window's font on Windows (WindowFontFace.h), at the given DPI. Text drawn into bitmaps
// takes it at 96 dots per inch and unsmoothed, as the layout is kept in pixels. The caller owns
// the font.
HFONT createWindowFont(UINT dpi, bool smoothed);

} // namespace tk
