#include "Form.h"

#include "Handlers.h"

#include <algorithm>

namespace tk {

void Form::setTabOrder(std::initializer_list<Control*> controls) {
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

Size Form::sizeOfControls() const {
    Size size;
    for (const auto& control : controls_) {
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
    const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(), takesFocus);
    if (first != tabOrder_.end()) {
        (*first)->setFocus();
    }
}

} // namespace tk
