#pragma once

// The font of the window, its controls and of text drawn on a canvas, on every platform: 8-point
// "MS Sans Serif" at 96 dots per inch, that is 11 pixels, sized in pixels because the whole
// layout is kept in pixels; a line of it is 13 pixels high. Where it is not installed, the
// platform's stand-in takes its place: DejaVu Sans on Linux, the system's message font on
// Windows (which scales where the raster font has no size for the screen).
namespace tk {

inline constexpr const char* WindowFontFamily = "MS Sans Serif";
inline constexpr const char* WindowFontStandInOnLinux = "DejaVu Sans";
inline constexpr int WindowFontPixels = 11;
inline constexpr int WindowFontLineHeight = 13;

} // namespace tk
