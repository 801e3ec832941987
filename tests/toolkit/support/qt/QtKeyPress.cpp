/*
 * Maps a toolkit virtual key code and shift state to the Qt key and modifiers QTest sends. Digit,
 * letter, keypad and function keys are found by offset, the rest through the namedQtKeys table,
 * and Qt::Key_unknown is the answer when nothing matches.
 */
#include "QtKeyPress.h"

#include "QtKeys.h"

namespace tk::testing {

QtKey qtKeyOf(KeyCode code, ShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, shift.shift);
    modifiers.setFlag(Qt::AltModifier, shift.alt);
    modifiers.setFlag(Qt::ControlModifier, shift.ctrl);
    if (code >= '0' && code <= '9') {
        return {static_cast<Qt::Key>(Qt::Key_0 + (code - '0')), modifiers};
    }
    if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9) {
        // Keypad digits reuse Key_0 to Key_9 and add KeypadModifier; Numpad0 + 3 gives Key_3 with
        // that modifier.
        return {static_cast<Qt::Key>(Qt::Key_0 + (code - vk::Numpad0)),
                modifiers | Qt::KeypadModifier};
    }
    if (code >= 'A' && code <= 'Z') {
        return {static_cast<Qt::Key>(Qt::Key_A + (code - 'A')), modifiers};
    }
    if (code >= vk::F1 && code <= vk::F24) {
        return {static_cast<Qt::Key>(Qt::Key_F1 + (code - vk::F1)), modifiers};
    }
    for (const auto& [qtKey, named] : namedQtKeys()) {
        if (named == code) {
            return {static_cast<Qt::Key>(qtKey), modifiers};
        }
    }
    return {Qt::Key_unknown, modifiers};
}

} // namespace tk::testing
