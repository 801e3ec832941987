/*
 * Notes the focused window when made and, when destroyed, brings that window's top-level window
 * forward and focuses it again, unless it is gone or hidden.
 */
#include "FocusReturn.h"

#include <windows.h>

namespace tk {

struct FocusReturn::Focused {
    HWND control;
};

FocusReturn::FocusReturn()
    : focused_(std::make_unique<Focused>(Focused{GetFocus()})) {}

FocusReturn::~FocusReturn() {
    HWND control = focused_->control;
    if (control == nullptr || IsWindow(control) == FALSE || IsWindowVisible(control) == FALSE) {
        return;
    }
    HWND window = GetAncestor(control, GA_ROOT);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(control);
}

} // namespace tk
