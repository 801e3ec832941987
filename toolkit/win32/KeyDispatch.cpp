/*
 * Filters a control's key and focus messages before its window procedure. A key the KeyDown
 * handler swallows, or a Tab that moves the focus, also drops the character message after it,
 * through dropNextCharacter. Returning true means the message is answered, with result.
 */
#include "KeyDispatch.h"

#include "AccessibleControl.h"
#include "Form.h"
#include "KeyDown.h"

namespace tk {

namespace {

bool held(int key) {
    // The high bit of GetKeyState is set while the key is down.
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

ShiftState currentShiftState() {
    return ShiftState{.shift = held(VK_SHIFT), .alt = held(VK_MENU), .ctrl = held(VK_CONTROL)};
}

bool handleControlMessage(NativeControl& native, const KeyDownEvent& handler, UINT message,
                          WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Cleared on each key down, so a key that made no character cannot leave the next key's
        // character dropped.
        native.dropNextCharacter = false;
        if (!keyDownReachesControl(native.control, handler, static_cast<KeyCode>(wParam),
                                   currentShiftState())) {
            native.dropNextCharacter = true;
            return true;
        }
        // Ctrl+Tab and Alt+Tab go on to the window; Shift+Tab moves the focus backward.
        if (wParam == VK_TAB && !held(VK_CONTROL) && !held(VK_MENU)) {
            native.dropNextCharacter = true;
            native.form->moveFocusOn(*native.control, !held(VK_SHIFT));
            return true;
        }
        return false;
    case WM_CHAR:
    case WM_SYSCHAR:
        if (native.dropNextCharacter) {
            native.dropNextCharacter = false;
            return true;
        }
        return false;
    case WM_SETFOCUS:
        // A control that takes no focus hands it back to where it came from.
        if (!native.focusable) {
            HWND previous = reinterpret_cast<HWND>(wParam);
            if (previous != nullptr && IsWindow(previous)) {
                SetFocus(previous);
            }
            return true;
        }
        native.form->native().focus = native.control;
        return false;
    case WM_GETOBJECT:
        return answerGetObject(native, wParam, lParam, result);
    default:
        return false;
    }
}

} // namespace tk
