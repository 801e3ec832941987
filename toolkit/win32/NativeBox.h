#pragma once

#include "Boxes.h"

#include <windows.h>

namespace tk {

// On Windows a box is the system's message box, a dialog window of its own.
struct NativeBox {
    HWND hwnd;
};

} // namespace tk

namespace tk {

// On Windows an input box is a dialog of the toolkit's own, built from a template in memory:
// for field i a label (InputLabelId + i) before its EDIT control (InputFieldId + i), then the
// refusal's static control and the buttons IDOK and IDCANCEL. open is false once it has closed.
inline constexpr int InputFieldId = 100;
inline constexpr int InputLabelId = 200;
inline constexpr int InputRefusalId = 300;

struct NativeInputBox {
    HWND hwnd;
    std::size_t fields;
    const bool& open;
};

} // namespace tk
