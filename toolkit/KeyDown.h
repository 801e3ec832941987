#pragma once

#include "Events.h"

namespace tk {

// Hands a key that went down on a control to its key-down handler, before the control itself
// sees the key. Returns whether the control should still handle the key: not when the handler
// failed, nor when it set the key to vk::None. A control without a handler gets every key.
bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, KeyCode key,
                           ShiftState shift);

} // namespace tk
