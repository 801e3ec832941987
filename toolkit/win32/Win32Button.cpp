/*
 * Makes the toolkit's button a subclassed BUTTON window. Its procedure passes each message first
 * to the handling shared with the memo, then to the button keys, and everything else to the BUTTON
 * class's procedure kept in classProcedure. A key taken here sets dropNextCharacter, so the
 * character it makes never reaches the class.
 */
#include "Button.h"

#include "ButtonKeys.h"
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

// The button's keys (ButtonKeys.h); Space is the BUTTON class's own: pressed on key-down, clicked
// on key-up. Returns whether the key was handled here.
bool handleButtonKey(NativeControl& native, WPARAM key, LPARAM keyData) {
    // Bit 30 of a key message's data is set when the key was already down, which marks an
    // auto-repeat.
    constexpr LPARAM WasDown = LPARAM{1} << 30;
    const ButtonKey action =
        buttonKeyDown(static_cast<KeyCode>(key), currentShiftState(), (keyData & WasDown) != 0);
    switch (action) {
    case ButtonKey::Click:
        buttonOf(native).click();
        return true;
    // Counts as handled, so the class never sees the key.
    case ButtonKey::Nothing:
        return true;
    case ButtonKey::FocusNext:
    case ButtonKey::FocusPrevious:
        native.form->moveFocusOn(*native.control, action == ButtonKey::FocusNext);
        return true;
    // Returning false lets the class procedure act on the key: for Space it presses the button.
    case ButtonKey::PressSpace:
    case ButtonKey::NotTheButtons:
        return false;
    }
    return false;
}

LRESULT CALLBACK buttonProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeControl* const native = nativeOf(hwnd);
    // A window whose GWLP_USERDATA has been cleared, which the control's destructor does, gets
    // only default handling.
    if (native == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (handleControlMessage(*native, buttonOf(*native).onKeyDown, message, wParam, lParam,
                             result)) {
        return result;
    }
    if (message == WM_KEYDOWN && handleButtonKey(*native, wParam, lParam)) {
        // The WM_CHAR that TranslateMessage makes from this key is dropped.
        native->dropNextCharacter = true;
        return 0;
    }
    return CallWindowProcW(native->classProcedure, hwnd, message, wParam, lParam);
}

} // namespace

Button::Button(Form& owner) {
    auto native = std::make_unique<NativeControl>(ControlKind::Button, *this, &owner);
    native->focusable = true;
    // The window must exist before subclass can replace its procedure.
    createChildWindow(*native, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    subclass(*native, buttonProcedure);
    attach(std::move(native));
}

void Button::setText(const std::string& text) {
    SetWindowTextW(hwndOf(*this), toWide(text).c_str());
}

std::string Button::text() const {
    const int length = GetWindowTextLengthW(hwndOf(*this));
    // One unit more than the length leaves room for the null that GetWindowTextW writes; only the
    // count it returns, without the null, is converted.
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
