/*
 * Maps a key that went down on a push button to what it should do, the same way on every backend.
 * Repeats of Enter and Space give Nothing, while repeated arrows still move the focus.
 */
#include "ButtonKeys.h"

namespace tk {

ButtonKey buttonKeyDown(KeyCode key, ShiftState shift, bool repeated) {
    switch (key) {
    case vk::Return:
        return !repeated && shift.none() ? ButtonKey::Click : ButtonKey::Nothing;
    case vk::Space:
        return repeated ? ButtonKey::Nothing : ButtonKey::PressSpace;
    case vk::Right:
    case vk::Down:
        return ButtonKey::FocusNext;
    case vk::Left:
    case vk::Up:
        return ButtonKey::FocusPrevious;
    default:
        return ButtonKey::NotTheButtons;
    }
}

} // namespace tk
