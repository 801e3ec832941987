#pragma once

#include "KeyCodes.h"

#include <Qt>

namespace tk::testing {

// The Qt key and keypad modifier that a person presses for a virtual key code: what QTest sends
// so that the toolkit reads that code back.
struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
QtKey qtKeyOf(KeyCode code, ShiftState shift);

} // namespace tk::testing
