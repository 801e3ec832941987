#include "InputBox.h"

#include "BoxWindow.h"

#include <utility>

namespace tk {

namespace {

InputBoxObserver& observerSlot() {
    static InputBoxObserver observer;
    return observer;
}

} // namespace

const InputBoxObserver& inputBoxObserver() {
    return observerSlot();
}

bool letObserverSee(const ShownInputBox& box, const std::function<bool()>& isOpen,
                    const std::function<void()>& cancel) {
    const InputBoxObserver observer = inputBoxObserver();
    if (!observer) {
        return false;
    }
    observer(box);
    if (isOpen()) {
        cancel();
    }
    return true;
}

InputBoxObserver setInputBoxObserver(InputBoxObserver observer) {
    return std::exchange(observerSlot(), std::move(observer));
}

} // namespace tk
