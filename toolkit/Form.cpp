#include "Form.h"

#include "Accessibility.h"
#include "Handlers.h"
#include "WindowFont.h"

#include <algorithm>

namespace tk {

Form::Form() {
    setFont(windowFont());
    // A screen reader sees the form as a window named by its caption, not as a bare widget.
    setAccessibleRole(*this, QAccessible::Window);
}

void Form::setTabOrder(std::initializer_list<QWidget*> controls) {
    tabOrder_.assign(controls.begin(), controls.end());
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    }
}

QSize Form::sizeOfControls() const {
    QSize size(0, 0);
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden() || control->isWindow()) {
            continue;
        }
        const QRect area = control->geometry();
        size = size.expandedTo(QSize(area.x() + area.width(), area.y() + area.height()));
    }
    return size;
}

void Form::runCreateEvent() {
    if (onCreate) {
        runHandler([this] { onCreate(this); });
    }
}

void Form::setVisible(bool visible) {
    if (visible && autoSize_) {
        setFixedSize(sizeOfControls());
    }
    if (visible && focusWidget() == nullptr) {
        focusFirstControl();
    }
    QWidget::setVisible(visible);
}

void Form::focusFirstControl() {
    const auto takesFocus = [](const QWidget* control) {
        return !control->isHidden() && control->isEnabled() &&
               control->focusPolicy() != Qt::NoFocus;
    };
    const auto first = std::find_if(tabOrder_.begin(), tabOrder_.end(), takesFocus);
    if (first != tabOrder_.end()) {
        (*first)->setFocus(Qt::TabFocusReason);
    }
}

} // namespace tk
