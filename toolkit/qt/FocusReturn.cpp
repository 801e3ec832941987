#include "FocusReturn.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tk {

struct FocusReturn::Focused {
    QPointer<QWidget> control;
};

FocusReturn::FocusReturn()
    : focused_(std::make_unique<Focused>(Focused{QApplication::focusWidget()})) {}

// The platform activates the window later, when its event arrives; the application is told at
// once, so that a box that follows straight away sees the window active and the focus back.
FocusReturn::~FocusReturn() {
    QWidget* const control = focused_->control;
    if (control == nullptr || !control->isVisible()) {
        return;
    }
    QWidget* const window = control->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    control->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace tk
