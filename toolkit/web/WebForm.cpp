#include "Form.h"

#include "NativeControl.h"
#include "WebCalls.h"

namespace tk {

// A form is the window's client area on the page: an element holding its controls' elements at
// their pixel places. Its caption is the page's title.
Form::Form() {
    attach(std::make_unique<NativeControl>(tk_create_form(), this, false));
    native().visible = false;
    notification_ = std::make_unique<Notification>(*this);
}

Form::~Form() {
    notification_.reset();
    controls_.clear();
}

void Form::setCaption(const std::string& caption) {
    native().name = caption;
    tk_set_caption(handleOf(*this), caption.c_str());
}

std::string Form::caption() const {
    return native().name;
}

// A page has no frame to place: the window stands where the page's layout puts it.
void Form::setInitialPosition(int left, int top) {
    native().bounds.left = left;
    native().bounds.top = top;
}

Point Form::position() const {
    return {native().bounds.left, native().bounds.top};
}

void Form::setClientSize(int width, int height) {
    native().bounds.width = width;
    native().bounds.height = height;
}

Size Form::clientSize() const {
    return {native().bounds.width, native().bounds.height};
}

// The program moves the focus by Tab itself (WebEvents), in this order.
void Form::applyTabOrder() {}

void Form::show() {
    if (autoSize_) {
        const Size size = sizeOfControls();
        setClientSize(size.width, size.height);
    }
    native().visible = true;
    tk_show_form(handleOf(*this), native().bounds.width, native().bounds.height);
    if (focusedControl() == nullptr) {
        focusFirstControl();
    }
    runShowEvent();
}

void Form::close() {
    setVisible(false);
}

Control* Form::focusedControl() const {
    const int focused = tk_focused_handle();
    for (const auto& control : controls_) {
        if (handleOf(*control) == focused) {
            return control.get();
        }
    }
    return nullptr;
}

} // namespace tk
