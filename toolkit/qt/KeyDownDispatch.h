#pragma once

#include "Events.h"

#include <QKeyEvent>

namespace tk {

// Hands a key that went down on a control to its key-down handler, before the control itself
// sees the key. Returns whether the control should still handle the key: not when the handler
// failed, nor when it set the key to vk::None.
bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, QKeyEvent& event);

// Tab or Shift+Tab going down: Qt moves the focus before the control's key handling sees the
// key, so a control hands it to its key-down handler from its event() first.
bool isTabGoingDown(const QEvent& event);

} // namespace tk
