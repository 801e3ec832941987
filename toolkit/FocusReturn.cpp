/*
 * The Qt side of FocusReturn keeps the widget that had the focus at construction. On destruction,
 * if that widget is still visible, it activates its window and refocuses it.
 */
#include "FocusReturn.h"

#include <QApplication>

namespace tk {

FocusReturn::FocusReturn()
    : control_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    if (control_ == nullptr || !control_->isVisible()) {
        return;
    }
    control_->window()->activateWindow();
    control_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace tk
