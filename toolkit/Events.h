#pragma once

#include "KeyCodes.h"

#include <functional>

namespace tk {

class Control;

// Event handlers of the window code. The sender is the control the event happened on. A
// key-down handler may set the key to vk::None to keep it from the control.
using NotifyEvent = std::function<void(Control* sender)>;
using KeyDownEvent = std::function<void(Control* sender, KeyCode& key, ShiftState shift)>;

} // namespace tk
