#pragma once

#include "KeyCodes.h"

#include <QKeyEvent>

namespace tk {

// The virtual key code of a Qt key; 0 for keys that have none.
KeyCode keyCodeOf(const QKeyEvent& event);
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);

// The Qt key and keypad modifier for a virtual key code, for tests that press keys as a person
// would.
struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
QtKey qtKeyOf(KeyCode code, ShiftState shift);

} // namespace tk
