/*
 * Backs every control with a page element whose handle a NativeControl holds once attach has run.
 * Setters record the value in the NativeControl and pass it to the page; getters answer from that
 * record, except that the focus is asked of the page. Destruction unhooks the handle's events
 * before the element goes.
 */
#include "NativeControl.h"
#include "WebCalls.h"
#include "WebEvents.h"

namespace tk {

Control::Control() = default;

Control::~Control() {
    if (native_ != nullptr) {
        // Forgotten first, so an event still queued for this handle finds no target rather than a
        // destroyed control.
        forgetEventTarget(native_->handle);
        tk_destroy(native_->handle);
    }
}

void Control::attach(std::unique_ptr<NativeControl> native) {
    native_ = std::move(native);
    // The page learns at once whether the element may take the focus, as the NativeControl was
    // made.
    tk_set_focusable(native_->handle, native_->focusable ? 1 : 0);
}

void Control::setBounds(int left, int top, int width, int height) {
    native_->bounds = {left, top, width, height};
    tk_set_bounds(native_->handle, left, top, width, height);
}

Rect Control::bounds() const {
    return native_->bounds;
}

void Control::setVisible(bool visible) {
    native_->visible = visible;
    tk_set_visible(native_->handle, visible ? 1 : 0);
}

bool Control::visible() const {
    return native_->visible;
}

void Control::setFocusable(bool focusable) {
    native_->focusable = focusable;
    tk_set_focusable(native_->handle, focusable ? 1 : 0);
}

bool Control::focusable() const {
    return native_->focusable;
}

bool Control::hasFocus() const {
    return tk_focused_handle() == native_->handle;
}

void Control::setFocus() {
    // A hidden or unfocusable control is never given the focus; the call then does nothing.
    if (native_->focusable && native_->visible) {
        tk_focus(native_->handle);
    }
}

void Control::applyAccessibleName(const std::string& name) {
    native_->name = name;
    tk_set_name(native_->handle, name.c_str());
}

void Control::applyAccessibleDescription(const std::string& description) {
    native_->description = description;
    tk_set_description(native_->handle, description.c_str());
}

std::string Control::accessibleName() const {
    return native_->name;
}

std::string Control::accessibleDescription() const {
    return native_->description;
}

} // namespace tk
