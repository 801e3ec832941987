#include "WebEvents.h"

#include "Form.h"
#include "Handlers.h"
#include "NativeControl.h"
#include "WebCalls.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tk {

namespace {

std::unordered_map<int, EventTarget>& targets() {
    static std::unordered_map<int, EventTarget> listening;
    return listening;
}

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
        PageEvent event{};
        if (tk_wait_event(&event) != 0) {
            runEvent(event);
        }
    }
}

bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, KeyCode key,
                           ShiftState shift) {
    if (!handler) {
        return true;
    }
    const KeyCode pressed = key;
    const bool ran = runHandler([&] { handler(control, key, shift); });
    const bool swallowed = pressed != vk::None && key == vk::None;
    return ran && !swallowed;
}

void moveFocus(const Control& from, bool forward) {
    const Form* const form = from.native().owner;
    if (form == nullptr) {
        return;
    }
    std::vector<Control*> order = form->tabChain();
    if (!forward) {
        std::reverse(order.begin(), order.end());
    }
    const auto at = std::find(order.begin(), order.end(), &from);
    if (at == order.end()) {
        return;
    }
    const auto takesFocus = [](const Control* control) {
        return control->visible() && control->focusable();
    };
    auto next = std::find_if(std::next(at), order.end(), takesFocus);
    if (next == order.end()) {
        next = std::find_if(order.begin(), at, takesFocus);
    }
    if (next != at) {
        (*next)->setFocus();
    }
}

} // namespace tk
