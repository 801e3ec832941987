#include "Button.h"

#include "ButtonKeys.h"
#include "Form.h"
#include "Handlers.h"
#include "KeyDown.h"
#include "NativeControl.h"
#include "PageText.h"
#include "WebCalls.h"
#include "WebEvents.h"

#include <utility>

namespace tk {

namespace {

// The page leaves the button's keys (ButtonKeys.h, PageButtonKey) and Tab to the program, which
// gives them their desktop meaning after the key-down handler has had them. The page holds no
// repeat of Enter or Space for a button.
void handleKey(Button& button, bool& spaceDown, KeyCode key, ShiftState shift) {
    if (!keyDownReachesControl(&button, button.onKeyDown, key, shift)) {
        return;
    }
    Form& form = *button.native().owner;
    if (key == vk::Tab) {
        form.moveFocusOn(button, !shift.shift);
        return;
    }
    const ButtonKey action = buttonKeyDown(key, shift, false);
    switch (action) {
    case ButtonKey::Click:
        button.click();
        return;
    case ButtonKey::PressSpace:
        spaceDown = true;
        return;
    case ButtonKey::FocusNext:
    case ButtonKey::FocusPrevious:
        form.moveFocusOn(button, action == ButtonKey::FocusNext);
        return;
    case ButtonKey::Nothing:
    case ButtonKey::NotTheButtons:
        return;
    }
}

} // namespace

Button::Button(Form& owner) {
    const int handle = tk_create_control(PageControl::PushButton, handleOf(owner));
    attach(std::make_unique<NativeControl>(handle, &owner, true));
    listenTo(handle, {[this] { click(); },
                      [this](KeyCode key, ShiftState shift) {
                          handleKey(*this, native().spaceDown, key, shift);
                      },
                      // Space clicks when it comes up on the button, if it went down there.
                      [this](KeyCode key) {
                          if (key == vk::Space && std::exchange(native().spaceDown, false)) {
                              click();
                          }
                      }});
}

void Button::setText(const std::string& text) {
    tk_set_text(handleOf(*this), text.c_str());
}

std::string Button::text() const {
    return takePageText(tk_get_text(handleOf(*this)));
}

void Button::click() {
    if (onClick) {
        runHandler([this] { onClick(this); });
    }
}

} // namespace tk
