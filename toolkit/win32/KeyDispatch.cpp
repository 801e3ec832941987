#include "KeyDispatch.h"

#include "AccessibleControl.h"
#include "Form.h"
#include "Handlers.h"

#include <algorithm>
#include <vector>

namespace tk {

namespace {

bool held(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

} // namespace

ShiftState currentShiftState() {
    return ShiftState{.shift = held(VK_SHIFT), .alt = held(VK_MENU), .ctrl = held(VK_CONTROL)};
}

bool keyDownReachesControl(NativeControl& native, const KeyDownEvent& handler, WPARAM key) {
    if (!handler) {
        return true;
    }
    const auto pressed = static_cast<KeyCode>(key);
    KeyCode code = pressed;
    const ShiftState shift = currentShiftState();
    const bool ran = runHandler([&] { handler(native.control, code, shift); });
    const bool swallowed = pressed != vk::None && code == vk::None;
    return ran && !swallowed;
}

void moveFocus(NativeControl& from, bool forward) {
    const std::vector<Control*> chain = from.form->tabChain();
    const auto at = std::find(chain.begin(), chain.end(), from.control);
    if (at == chain.end()) {
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(chain.size());
    const std::ptrdiff_t start = at - chain.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step) {
        const std::ptrdiff_t index = ((start + (forward ? step : -step)) % count + count) % count;
        Control* const next = chain[static_cast<std::size_t>(index)];
        if (next->visible() && next->focusable()) {
            next->setFocus();
            return;
        }
    }
}

bool handleControlMessage(NativeControl& native, const KeyDownEvent& handler, UINT message,
                          WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        native.dropNextCharacter = false;
        if (!keyDownReachesControl(native, handler, wParam)) {
            native.dropNextCharacter = true;
            return true;
        }
        if (wParam == VK_TAB && !held(VK_CONTROL) && !held(VK_MENU)) {
            native.dropNextCharacter = true;
            moveFocus(native, !held(VK_SHIFT));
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
