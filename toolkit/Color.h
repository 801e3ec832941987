#pragma once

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

// A pixel of a bitmap in memory: 0xAARRGGBB, the word that Qt's and Windows' 32-bit pictures
// keep, blue in the first byte (the page's images take red first: its backend reorders them).
// The alpha byte is always 0xFF and is no part of the colour.
using Pixel = std::uint32_t;

inline constexpr Pixel OpaqueAlpha = 0xFF000000U;

inline constexpr Pixel pixelOf(Color color) {
    return OpaqueAlpha | static_cast<Pixel>(redOf(color)) << 16 |
           static_cast<Pixel>(greenOf(color)) << 8 | static_cast<Pixel>(blueOf(color));
}

inline constexpr Color colorOfPixel(Pixel pixel) {
    return colorFromRgb(static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                        static_cast<int>(pixel & 0xFF));
}

inline constexpr Color White = 0x00FFFFFF;
inline constexpr Color Black = 0x00000000;

} // namespace tk
