#pragma once

#include <windows.h>

#include <string>

namespace tk {

// A step of the start that there is no window without: a window class, a window. Where
// Windows refuses one, the program says so in the error box and ends with a non-zero status,
// instead of going on with a DPI of 0 and every size 0.
[[noreturn]] void endStart(const std::string& step, const std::string& error);

// Each gives back what the step returned, and ends the start where that says it failed, with
// the thread's last error.
ATOM checkedStep(ATOM windowClass, const char* step);
HWND checkedStep(HWND window, const char* step);

} // namespace tk
