/*
 * The Qt side of the push button, a QPushButton. Its clicked signal runs onClick through
 * runHandler. Each key press first goes to the key-down handler. After that, Enter with no
 * modifier clicks, the arrows move the focus along Qt's focus chain, and every other key, Space
 * among them, goes on to QPushButton.
 */
#include "Button.h"

#include "Handlers.h"
#include "KeyDownDispatch.h"

#include <QKeyEvent>

namespace tk {

namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

Button::Button(QWidget* parent)
    : QPushButton(parent) {
    // Without auto-default the button never becomes a dialog's default button, so Enter clicks it
    // only through keyPressEvent below.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) {
            runHandler([this] { onClick(this); });
        }
    });
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (!keyDownReachesControl(this, onKeyDown, *event)) {
        return;
    }
    const ShiftState shift = shiftStateOf(event->modifiers());
    // Enter with Shift, Ctrl or Alt held is not taken here: it falls through to the switch and
    // reaches QPushButton.
    if (isEnter(*event) && shift.none()) {
        event->accept();
        click();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        event->accept();
        focusNextPrevChild(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        event->accept();
        focusNextPrevChild(false);
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

} // namespace tk
