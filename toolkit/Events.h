#pragma once

#include "KeyCodes.h"

#include <QObject>

#include <functional>

namespace tk {

// Event handlers of the window code. The sender is the control the event happened on. A
// key-down handler may set the key to vk::None to keep it from the control.
using NotifyEvent = std::function<void(QObject* sender)>;
using KeyDownEvent = std::function<void(QObject* sender, KeyCode& key, ShiftState shift)>;

} // namespace tk
