#pragma once

#include "KeyCodes.h"

#include <QKeyEvent>

#include <span>
#include <utility>

namespace tk {

// The virtual key code of a Qt key; 0 for keys that have none.
KeyCode keyCodeOf(const QKeyEvent& event);
ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers);

// The Qt keys whose code is not simply their character, each with its code. keyCodeOf reads
// them one way; the test driver, which presses keys as a person would, reads them the other.
std::span<const std::pair<int, KeyCode>> namedQtKeys();

} // namespace tk
