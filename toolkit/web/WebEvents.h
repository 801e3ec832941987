#pragma once

#include "Control.h"
#include "Events.h"
#include "KeyCodes.h"

#include <functional>

namespace tk {

// What a control of the page does with the events the page holds for it.
struct EventTarget {
    std::function<void()> click;
    std::function<void(KeyCode key, ShiftState shift)> keyDown;
    std::function<void(KeyCode key)> keyUp;
};
void listenTo(int handle, EventTarget target);
void forgetEventTarget(int handle);

// Runs the one event the page holds next; false when it holds none.
bool runHeldEvent();
// The message loop: waits for every event and runs it, to the end of the page.
[[noreturn]] void runMessageLoop();

// Hands a key that went down on a control to its key-down handler first. Returns whether the
// control should still handle the key: not when the handler failed, nor when it set the key to
// vk::None.
bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, KeyCode key,
                           ShiftState shift);

// Moves the focus from the control to the next (or previous) one of its window's tab order that
// can take it, round the end.
void moveFocus(const Control& from, bool forward);

} // namespace tk
