/*
 * Runs a control's key-down handler and says whether the key still reaches the control.
 */
#include "KeyDown.h"

#include "Handlers.h"

namespace tk {

bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, KeyCode key,
                           ShiftState shift) {
    if (!handler) {
        return true;
    }
    // Saved because the handler may change key through its reference. Only a key that was not
    // vk::None and became vk::None counts as swallowed.
    const KeyCode pressed = key;
    const bool ran = runHandler([&] { handler(control, key, shift); });
    const bool swallowed = pressed != vk::None && key == vk::None;
    return ran && !swallowed;
}

} // namespace tk
