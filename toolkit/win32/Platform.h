#pragma once

#include <windows.h>

namespace tk {

// Once per process, before the first window: per-monitor DPI awareness (v2), the common
// controls and the toolkit's own window class. COM waits for the first screen reader
// (accessibilityLibraries).
void initializePlatform();

inline constexpr const wchar_t* FormClass = L"QuendelhofForm";

HINSTANCE moduleInstance();

// A length of the layout, in pixels at 96 dots per inch, at the window's DPI; and back.
inline int scaled(int length, UINT dpi) {
    return MulDiv(length, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}
inline int unscaled(int length, UINT dpi) {
    return MulDiv(length, USER_DEFAULT_SCREEN_DPI, static_cast<int>(dpi));
}

} // namespace tk
