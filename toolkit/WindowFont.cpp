/*
 * Builds the Qt window font with a fallback family.
 */
#include "WindowFont.h"

#include <QStringList>

namespace tk {

namespace {
// 8 × 96 / 72 ≈ 10.7 pixels, rounded up to 11.
constexpr int EightPointsAt96Dpi = 11;
}

QFont windowFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(EightPointsAt96Dpi);
    return font;
}

} // namespace tk
