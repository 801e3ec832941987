/*
 * Keeps one EventTarget per page handle and runs each page event on its handle's target, choosing
 * the handler by the event's kind. listenTo replaces any earlier target for the same handle. A
 * control's destruction erases its entry, so late events are dropped.
 */
#include "WebEvents.h"

#include "WebCalls.h"

#include <map>
#include <utility>

namespace tk {

namespace {

std::map<int, EventTarget>& targets() {
    // A function-local static is built on first use, before any control can call listenTo.
    static std::map<int, EventTarget> listening;
    return listening;
}

// Any nonzero flag from the page counts as held.
ShiftState shiftStateOf(const PageEvent& event) {
    return ShiftState{.shift = event.shift != 0, .alt = event.alt != 0, .ctrl = event.ctrl != 0};
}

} // namespace

void listenTo(int handle, EventTarget target) {
    targets()[handle] = std::move(target);
}

void forgetEventTarget(int handle) {
    targets().erase(handle);
}

// A control may be gone by the time its event is run; the event then goes nowhere.
void runEvent(const PageEvent& event) {
    const auto target = targets().find(event.handle);
    if (target == targets().end()) {
        return;
    }
    const auto kind = static_cast<PageEventKind>(event.kind);
    const auto key = static_cast<KeyCode>(event.key);
    if (kind == PageEventKind::Click && target->second.click) {
        // The handler is copied out of the map before it runs: it may destroy its control, which
        // erases this very entry.
        const auto click = target->second.click;
        click();
    }
    if (kind == PageEventKind::Key && target->second.keyDown) {
        const auto keyDown = target->second.keyDown;
        keyDown(key, shiftStateOf(event));
    }
    if (kind == PageEventKind::KeyUp && target->second.keyUp) {
        const auto keyUp = target->second.keyUp;
        keyUp(key);
    }
}

void runMessageLoop() {
    for (;;) {
        // Zeroed each turn, so an answer of 0 leaves no stale fields behind.
        PageEvent event{};
        if (tk_wait_event(&event) != 0) {
            runEvent(event);
        }
    }
}

} // namespace tk
