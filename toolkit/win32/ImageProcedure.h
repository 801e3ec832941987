#pragma once

#include <windows.h>

namespace tk {

// The window procedure of the toolkit's picture control: paints its bitmap, takes clicks, and
// never the focus.
LRESULT CALLBACK imageProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace tk
