/*
 * Connects Qt key events to the toolkit's key-down handlers, and recognises Tab presses.
 */
#include "KeyDownDispatch.h"

#include "KeyDown.h"
#include "QtKeys.h"

namespace tk {

bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, QKeyEvent& event) {
    if (keyDownReachesControl(control, handler, keyCodeOf(event),
                              shiftStateOf(event.modifiers()))) {
        return true;
    }
    // Accepting marks the event as handled, so Qt does not pass it on.
    event.accept();
    return false;
}

bool isTabGoingDown(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    // Shift is allowed (Backtab), but Ctrl or Alt with Tab is not counted.
    return tab && (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

} // namespace tk
