#pragma once

#include "Boxes.h"

#include <windows.h>

namespace tk {

// On Windows a box is the system's message box, a dialog window of its own.
struct NativeBox {
    HWND hwnd;
};

} // namespace tk
