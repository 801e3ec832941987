#pragma once

#include <cstdint>

namespace tk {

// Keys as the window code sees them: Windows' virtual-key codes (VK_F1 is 112), whatever the
// keyboard layout and on every platform. The Windows backend passes its keys on as they come,
// the page the browser's keyCode, which uses the same numbers; the Qt backend translates its
// keys into them.
using KeyCode = std::uint16_t;

namespace vk {
inline constexpr KeyCode None = 0;
inline constexpr KeyCode Back = 8;
inline constexpr KeyCode Tab = 9;
inline constexpr KeyCode Return = 13;
inline constexpr KeyCode Shift = 16;
inline constexpr KeyCode Control = 17;
inline constexpr KeyCode Alt = 18;
inline constexpr KeyCode Pause = 19;
inline constexpr KeyCode CapsLock = 20;
inline constexpr KeyCode Escape = 27;
inline constexpr KeyCode Space = 32;
inline constexpr KeyCode PageUp = 33;
inline constexpr KeyCode PageDown = 34;
inline constexpr KeyCode End = 35;
inline constexpr KeyCode Home = 36;
inline constexpr KeyCode Left = 37;
inline constexpr KeyCode Up = 38;
inline constexpr KeyCode Right = 39;
inline constexpr KeyCode Down = 40;
inline constexpr KeyCode Print = 44;
inline constexpr KeyCode Insert = 45;
inline constexpr KeyCode Delete = 46;
// The digits of the main row are their characters '0' to '9', the letters 'A' to 'Z'; the
// digits of the keypad follow here.
// The menu key, which opens a control's context menu.
inline constexpr KeyCode Apps = 93;
inline constexpr KeyCode Numpad0 = 96;
inline constexpr KeyCode F1 = 112;
inline constexpr KeyCode F2 = 113;
inline constexpr KeyCode F3 = 114;
inline constexpr KeyCode F4 = 115;
inline constexpr KeyCode F5 = 116;
inline constexpr KeyCode F24 = 135;
inline constexpr KeyCode NumLock = 144;
inline constexpr KeyCode ScrollLock = 145;
} // namespace vk

// The modifier keys held when a key went down.
struct ShiftState {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;

    bool none() const { return !shift && !alt && !ctrl; }
    friend bool operator==(const ShiftState&, const ShiftState&) = default;
};

} // namespace tk
