#pragma once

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

} // namespace tk
