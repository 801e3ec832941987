#include "FocusReturn.h"

#include <QApplication>

namespace tk {

FocusReturn::FocusReturn()
    : control_(QApplication::focusWidget()) {}

// The platform activates the window later, when its event arrives; the application is told at
// once, so that a box that follows straight away sees the window active and the focus back.
FocusReturn::~FocusReturn() {
    if (control_ == nullptr || !control_->isVisible()) {
        return;
    }
    QWidget* const window = control_->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    control_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace tk
