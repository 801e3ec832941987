#include "KeyDownDispatch.h"

#include "KeyDown.h"
#include "QtKeys.h"

namespace tk {

bool keyDownReachesControl(Control* control, const KeyDownEvent& handler, QKeyEvent& event) {
    if (keyDownReachesControl(control, handler, keyCodeOf(event),
                              shiftStateOf(event.modifiers()))) {
        return true;
    }
    event.accept();
    return false;
}

} // namespace tk
