#pragma once

#include "Events.h"
#include "NativeControl.h"

namespace tk {

// The modifier keys held as the current message was sent.
ShiftState currentShiftState();

// Hands a key that went down on a control to its key-down handler, before the control itself
// sees the key. Returns whether the control should still handle the key: not when the handler
// failed, nor when it set the key to vk::None.
bool keyDownReachesControl(NativeControl& native, const KeyDownEvent& handler, WPARAM key);

// Moves the focus from the control to the next (or previous) control of its form's tab order
// that is shown and takes the focus, round the end.
void moveFocus(NativeControl& from, bool forward);

// What a button and a memo share: the key-down handler first, Tab to move on, the character of
// a key that was taken dropped, and the focus remembered by the form. Returns true when the
// message was handled here, with its result in `result`.
bool handleControlMessage(NativeControl& native, const KeyDownEvent& handler, UINT message,
                          WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace tk
