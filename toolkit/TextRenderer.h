#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "Geometry.h"

#include <string>

// Each backend defines these three with the platform's fonts (BACKENDS.md).
namespace tk {

// Writes UTF-8 text into a bitmap with its top left at (x, y), in the window font and the
// window-text colour, without smoothing, on a background of the given colour as wide and high
// as the text. Each backend draws it with the platform's own font machinery.
void renderText(Bitmap& target, int x, int y, const std::string& text, Color background);

// How wide and high renderText makes the text's background.
Size textExtent(const std::string& text);

// The colour text is written in: the desktop's window-text colour (Qt's palette, Windows' system
// colour); black on the page, which has no such colour of its own.
Color windowTextColor();

} // namespace tk
