#pragma once

#include "NativeControl.h"

namespace tk {

// Makes the window of a control on the form: a child of the form's window, above the controls
// made before it, in the form's font, and known as the control's own.
HWND createChildWindow(NativeControl& native, const wchar_t* windowClass, DWORD style);

// Moves the control's window to its bounds, scaled to the form's DPI.
void placeChild(NativeControl& native);

// Puts a standard control's window procedure behind the toolkit's own.
void subclass(NativeControl& native, WNDPROC procedure);

} // namespace tk
