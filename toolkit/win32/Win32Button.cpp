#include "Button.h"

#include "ChildWindow.h"
#include "Form.h"
#include "Handlers.h"
#include "KeyDispatch.h"
#include "WideText.h"

namespace tk {

namespace {

Button& buttonOf(NativeControl& native) {
    return static_cast<Button&>(*native.control);
}

// Enter clicks only with no Shift, Ctrl or Alt held; the arrows move the focus along the tab
// order. Space is the BUTTON class's own: pressed on key-down, clicked on key-up, so a Space
// whose key-down the handler took never clicks.
bool handleButtonKey(NativeControl& native, WPARAM key) {
    switch (key) {
    case VK_RETURN:
        if (currentShiftState().none()) {
            buttonOf(native).click();
        }
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        native.form->moveFocusOn(*native.control, true);
        return true;
    case VK_LEFT:
    case VK_UP:
        native.form->moveFocusOn(*native.control, false);
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK buttonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeControl* const native = nativeOf(hwnd);
    if (native == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (handleControlMessage(*native, buttonOf(*native).onKeyDown, message, wParam, lParam,
                             result)) {
        return result;
    }
    if (message == WM_KEYDOWN && handleButtonKey(*native, wParam)) {
        native->dropNextCharacter = true;
        return 0;
    }
    return CallWindowProcW(native->classProcedure, hwnd, message, wParam, lParam);
}

} // namespace

Button::Button(Form& owner) {
    auto native = std::make_unique<NativeControl>(ControlKind::Button, *this, &owner);
    native->focusable = true;
    createChildWindow(*native, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    subclass(*native, buttonProcedure);
    attach(std::move(native));
}

void Button::setText(const std::string& text) {
    SetWindowTextW(hwndOf(*this), toWide(text).c_str());
}

std::string Button::text() const {
    const int length = GetWindowTextLengthW(hwndOf(*this));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(hwndOf(*this), text.data(), length + 1);
    return toUtf8(text.data(), got);
}

void Button::click() {
    if (onClick) {
        runHandler([this] { onClick(this); });
    }
}

} // namespace tk
