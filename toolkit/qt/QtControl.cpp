#include "NativeControl.h"

namespace tk {

Control::Control() = default;

// A form's controls go first (the form's own members), so each widget is deleted here by the
// control that made it, never twice.
Control::~Control() {
    if (native_ != nullptr) {
        delete native_->widget;
    }
}

void Control::attach(std::unique_ptr<NativeControl> native) {
    native_ = std::move(native);
}

void Control::setBounds(int left, int top, int width, int height) {
    native_->widget->setGeometry(left, top, width, height);
}

Rect Control::bounds() const {
    const QRect area = native_->widget->geometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

void Control::setVisible(bool visible) {
    native_->widget->setVisible(visible);
}

bool Control::visible() const {
    return !native_->widget->isHidden();
}

void Control::setFocusable(bool focusable) {
    native_->widget->setFocusPolicy(focusable ? native_->ownFocusPolicy : Qt::NoFocus);
}

bool Control::focusable() const {
    return native_->widget->isEnabled() && native_->widget->focusPolicy() != Qt::NoFocus;
}

bool Control::hasFocus() const {
    return native_->widget->hasFocus();
}

void Control::setFocus() {
    native_->widget->setFocus(Qt::TabFocusReason);
}

// Qt tells a screen reader of every name or description set, so only a changed one comes here.
void Control::applyAccessibleName(const std::string& name) {
    native_->widget->setAccessibleName(toQString(name));
}

void Control::applyAccessibleDescription(const std::string& description) {
    native_->widget->setAccessibleDescription(toQString(description));
}

std::string Control::accessibleName() const {
    return toUtf8(native_->widget->accessibleName());
}

std::string Control::accessibleDescription() const {
    return toUtf8(native_->widget->accessibleDescription());
}

} // namespace tk
