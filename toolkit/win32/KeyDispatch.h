#pragma once

#include "Events.h"
#include "NativeControl.h"

namespace tk {

// The modifier keys held as the current message was sent.
ShiftState currentShiftState();

// What a button and a memo share: the key-down handler first (KeyDown.h), Tab to move along the
// form's round (Form::nextInTabChain), the character of a key that was taken dropped, and the
// focus remembered by the form. Returns true when the message was handled here, with its result
// in `result`.
bool handleControlMessage(NativeControl& native, const KeyDownEvent& handler, UINT message,
                          WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace tk
