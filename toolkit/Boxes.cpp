/*
 * The box observer lives in a function-local static that setBoxObserver swaps. Both show functions
 * normalise line breaks and hand the text to the backend's showBoxWindow.
 */
#include "Boxes.h"

#include "BoxText.h"
#include "BoxWindow.h"
#include "ObservedBox.h"

#include <utility>

namespace tk {

namespace {

BoxObserver& observerSlot() {
    static BoxObserver observer;
    return observer;
}

} // namespace

const BoxObserver& boxObserver() {
    return observerSlot();
}

bool letObserverSee(const ShownBox& box, const std::function<bool()>& isOpen,
                    const std::function<void()>& close) {
    return showToObserver(boxObserver(), box, isOpen, close);
}

BoxObserver setBoxObserver(BoxObserver observer) {
    // Returns the replaced observer so a test can put it back.
    return std::exchange(observerSlot(), std::move(observer));
}

void showMessageBox(const std::string& text, const std::string& description) {
    showBoxWindow(BoxIcon::None, withLineBreaks(text), description);
}

void showErrorBox(const std::string& errorText, const std::string& description) {
    // The full stop is added before breaks are converted. A text ending in a line break gets none,
    // since both break codes are below the full stop's.
    showBoxWindow(BoxIcon::Error, withLineBreaks(withFullStop(errorText)), description);
}

void showErrorBox(const std::exception& error, const std::string& description) {
    showErrorBox(std::string(error.what()), description);
}

} // namespace tk
