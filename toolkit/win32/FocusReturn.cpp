#include "FocusReturn.h"

namespace tk {

FocusReturn::FocusReturn()
    : control_(GetFocus()) {}

FocusReturn::~FocusReturn() {
    if (control_ == nullptr || IsWindow(control_) == FALSE || IsWindowVisible(control_) == FALSE) {
        return;
    }
    HWND window = GetAncestor(control_, GA_ROOT);
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(control_);
}

} // namespace tk
