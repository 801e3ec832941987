#include "Button.h"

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

// The page leaves these keys of a button to the program, which gives them their desktop
// meaning after the key-down handler has had them. Space clicks when it goes up again on the
// button, and only if the button had it going down.
void handleKey(Button& button, bool& spaceDown, KeyCode key, ShiftState shift) {
    if (!keyDownReachesControl(&button, button.onKeyDown, key, shift)) {
        return;
    }
    switch (key) {
    case vk::Return:
        if (shift.none()) {
            button.click();
        }
        return;
    case vk::Space:
        spaceDown = true;
        return;
    case vk::Right:
    case vk::Down:
        button.native().owner->moveFocusOn(button, true);
        return;
    case vk::Left:
    case vk::Up:
        button.native().owner->moveFocusOn(button, false);
        return;
    case vk::Tab:
        button.native().owner->moveFocusOn(button, !shift.shift);
        return;
    default:
        return;
    }
}

} // namespace

Button::Button(Form& owner) {
    const int handle = tk_create_control(PagePushButton, handleOf(owner));
    attach(std::make_unique<NativeControl>(handle, &owner, true));
    listenTo(handle, {[this] { click(); },
                      [this](KeyCode key, ShiftState shift) {
                          handleKey(*this, native().spaceDown, key, shift);
                      },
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
