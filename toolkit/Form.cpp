/*
 * Works out a form's focus moves and the size of its controls. tabChain appends to the set tab
 * order every created control that the order leaves out. nextInTabChain walks that chain, reversed
 * for Shift+Tab, round its end to the next visible, focusable control, and moveFocusOn focuses it.
 * The create and show events run their handlers through runHandler.
 */
#include "Form.h"

#include "Handlers.h"

#include <algorithm>
#include <iterator>

namespace tk {

void Form::setTabOrder(std::initializer_list<Control*> controls) {
    // Replaces the whole earlier order rather than adding to it, then applies it.
    tabOrder_.assign(controls.begin(), controls.end());
    applyTabOrder();
}

std::vector<Control*> Form::tabChain() const {
    std::vector<Control*> chain = tabOrder_;
    for (const auto& control : controls_) {
        if (std::find(chain.begin(), chain.end(), control.get()) == chain.end()) {
            chain.push_back(control.get());
        }
    }
    return chain;
}

Control* Form::nextInTabChain(const Control& from, bool forward) const {
    std::vector<Control*> chain = tabChain();
    // Reversing the chain lets the backward search use the same forward steps.
    if (!forward) {
        std::reverse(chain.begin(), chain.end());
    }
    const auto at = std::find(chain.begin(), chain.end(), &from);
    if (at == chain.end()) {
        return nullptr;
    }
    const auto takesFocus = [](const Control* control) {
        return control->visible() && control->focusable();
    };
    // First searches after `from` to the end, then wraps from the start up to `from`. With chain A
    // B C and `from` C going forward, nothing follows C, so A is found.
    auto next = std::find_if(std::next(at), chain.end(), takesFocus);
    if (next == chain.end()) {
        next = std::find_if(chain.begin(), at, takesFocus);
    }
    // When nothing before `from` takes the focus, find_if returns `at` itself, so `from` is never
    // chosen and the result is nullptr.
    return next != at ? *next : nullptr;
}

bool Form::moveFocusOn(const Control& from, bool forward) {
    Control* const next = nextInTabChain(from, forward);
    if (next != nullptr) {
        next->setFocus();
    }
    return next != nullptr;
}

Size Form::sizeOfControls() const {
    Size size;
    for (const auto& control : controls_) {
        // Hidden controls do not count. With none visible the size stays 0 x 0, and a control at
        // left 10 with width 80 needs a width of 90.
        if (!control->visible()) {
            continue;
        }
        const Rect area = control->bounds();
        size.width = std::max(size.width, area.right());
        size.height = std::max(size.height, area.bottom());
    }
    return size;
}

void Form::runCreateEvent() {
    if (onCreate) {
        runHandler([this] { onCreate(this); });
    }
}

void Form::runShowEvent() {
    if (onShow) {
        runHandler([this] { onShow(this); });
    }
}

void Form::focusFirstControl() {
    const auto takesFocus = [](const Control* control) {
        return control->visible() && control->focusable();
    };
    // Looks only in the set tab order, not the whole chain, so a control outside it never gets the
    // first focus. When none qualifies, the focus is left as it is.
    const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(), takesFocus);
    if (first != tabOrder_.end()) {
        (*first)->setFocus();
    }
}

} // namespace tk
