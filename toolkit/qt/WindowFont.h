#pragma once

#include <QFont>

namespace tk {

// The window's font on Qt (WindowFontFace.h).
QFont windowFont();

} // namespace tk
