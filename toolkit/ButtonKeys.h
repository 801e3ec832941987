#pragma once

#include "KeyCodes.h"

namespace tk {

// What a key that went down on a push button does, once its key-down handler let it through.
enum class ButtonKey {
    // Not one of the button's keys: the platform's control handles it as it does.
    NotTheButtons,
    // One of the button's keys that does nothing this time (Enter with a modifier, a repeat).
    Nothing,
    Click,
    // Space going down: the button clicks when Space comes up on it again, and only then, so a
    // Space whose key-down went elsewhere or was taken never clicks. Qt's and Windows' own
    // buttons do that themselves (and show the press); the page's is told.
    PressSpace,
    FocusNext,
    FocusPrevious,
};

// The button's keys on every platform: Enter with no Shift, Ctrl or Alt held clicks, Space
// presses, the arrows move the focus to the next (right, down) or previous (left, up) control.
// A key held down clicks once: its repeats do nothing.
ButtonKey buttonKeyDown(KeyCode key, ShiftState shift, bool repeated);

} // namespace tk
