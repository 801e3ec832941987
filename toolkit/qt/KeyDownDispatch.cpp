#include "KeyDownDispatch.h"

#include "Handlers.h"
#include "QtKeys.h"

namespace tk {

bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, QKeyEvent& event) {
    if (!handler) {
        return true;
    }
    const KeyCode pressed = keyCodeOf(event);
    KeyCode key = pressed;
    const ShiftState shift = shiftStateOf(event.modifiers());
    const bool ran = runHandler([&] { handler(control, key, shift); });
    const bool swallowed = pressed != vk::None && key == vk::None;
    if (!ran || swallowed) {
        event.accept();
        return false;
    }
    return true;
}

} // namespace tk
