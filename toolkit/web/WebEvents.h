#pragma once

#include "KeyCodes.h"
#include "PageNumbers.h"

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

// Runs one event that the page handed over on the control it happened on, if that is still there.
// The message loop runs each event as it comes; so does the test driver, which takes the events
// the page holds without waiting (its own tk_take_event) and is the only other caller.
void runEvent(const PageEvent& event);
// The message loop: waits for every event and runs it, to the end of the page.
[[noreturn]] void runMessageLoop();

} // namespace tk
