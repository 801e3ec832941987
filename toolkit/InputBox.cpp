#include "InputBox.h"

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

InputBoxObserver setInputBoxObserver(InputBoxObserver observer) {
    return std::exchange(observerSlot(), std::move(observer));
}

} // namespace tk
