#include "WebEvents.h"

#include "WebCalls.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace tk {

namespace {

enum class EventKind { Click = 1, Key = 2, KeyUp = 3 };

struct HeldEvent {
    EventKind kind;
    int handle;
    KeyCode key;
    ShiftState shift;
};

std::unordered_map<int, EventTarget>& targets() {
    static std::unordered_map<int, EventTarget> listening;
    return listening;
}

HeldEvent eventOf(const std::array<int, 6>& fields) {
    return {static_cast<EventKind>(fields[0]), fields[1], static_cast<KeyCode>(fields[2]),
            ShiftState{fields[3] != 0, fields[5] != 0, fields[4] != 0}};
}

// A control may be gone by the time its event is run; the event then goes nowhere.
void run(const HeldEvent& event) {
    const auto target = targets().find(event.handle);
    if (target == targets().end()) {
        return;
    }
    if (event.kind == EventKind::Click && target->second.click) {
        const auto click = target->second.click;
        click();
    }
    if (event.kind == EventKind::Key && target->second.keyDown) {
        const auto keyDown = target->second.keyDown;
        keyDown(event.key, event.shift);
    }
    if (event.kind == EventKind::KeyUp && target->second.keyUp) {
        const auto keyUp = target->second.keyUp;
        keyUp(event.key);
    }
}

} // namespace

void listenTo(int handle, EventTarget target) {
    targets()[handle] = std::move(target);
}

void forgetEventTarget(int handle) {
    targets().erase(handle);
}

bool runHeldEvent() {
    std::array<int, 6> fields{};
    if (tk_take_event(fields.data()) == 0) {
        return false;
    }
    run(eventOf(fields));
    return true;
}

void runMessageLoop() {
    for (;;) {
        std::array<int, 6> fields{};
        if (tk_wait_event(fields.data()) != 0) {
            run(eventOf(fields));
        }
    }
}

} // namespace tk
