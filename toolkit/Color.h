#pragma once

#include <QColor>
#include <QRgb>

#include <cstdint>

namespace tk {

// A colour as the window code writes it: 0x00BBGGRR, red in the low byte, blue in the high one.
using Color = std::uint32_t;

// What reading a pixel outside a bitmap gives; no real colour has a high byte.
inline constexpr Color InvalidColor = 0xFFFFFFFF;

inline constexpr Color colorFromRgb(int red, int green, int blue) {
    return static_cast<Color>(red & 0xFF) | static_cast<Color>(green & 0xFF) << 8 |
           static_cast<Color>(blue & 0xFF) << 16;
}

inline constexpr int redOf(Color color) {
    return static_cast<int>(color & 0xFF);
}
inline constexpr int greenOf(Color color) {
    return static_cast<int>(color >> 8 & 0xFF);
}
inline constexpr int blueOf(Color color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

// Qt keeps pixels as 0xAARRGGBB; the high byte of a Color is not a colour and is dropped.
inline constexpr QRgb qrgbOf(Color color) {
    return 0xFF000000U | static_cast<QRgb>(redOf(color)) << 16 |
           static_cast<QRgb>(greenOf(color)) << 8 | static_cast<QRgb>(blueOf(color));
}

inline constexpr Color colorOf(QRgb rgb) {
    return colorFromRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

inline QColor qcolorOf(Color color) {
    return QColor::fromRgb(qrgbOf(color));
}

inline constexpr Color White = 0x00FFFFFF;
inline constexpr Color Black = 0x00000000;

} // namespace tk
