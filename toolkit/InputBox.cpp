/*
 * Keeps the one input-box observer in a function-local static, created on first use, and hands
 * each shown box to it through showToObserver.
 */
#include "InputBox.h"

#include "BoxWindow.h"
#include "ObservedBox.h"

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
    return showToObserver(inputBoxObserver(), box, isOpen, cancel);
}

InputBoxObserver setInputBoxObserver(InputBoxObserver observer) {
    // Returns the observer it replaced, so a test can put the earlier one back.
    return std::exchange(observerSlot(), std::move(observer));
}

} // namespace tk
