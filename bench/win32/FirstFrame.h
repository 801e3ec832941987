#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

// Ends the program as soon as its window stands complete on the screen for the first time: the
// window and every control shown on it have painted, whichever paints last. The process ends
// there and then, so that the start-up of a whole process can be timed from outside: under
// wine without a window manager, destroying a window waits for one, which is no part of the
// start-up.
namespace first_frame {

inline std::vector<HWND>& watched() {
    static std::vector<HWND> windows;
    return windows;
}

inline bool everyWindowPainted() {
    for (HWND window : watched()) {
        if (IsWindowVisible(window) != FALSE && GetUpdateRect(window, nullptr, FALSE) != FALSE) {
            return false;
        }
    }
    return true;
}

inline LRESULT CALLBACK quitWhenPainted(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR /*id*/, DWORD_PTR /*data*/) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PAINT && everyWindowPainted()) {
        GdiFlush();
        ExitProcess(0);
    }
    return result;
}

inline void watch(HWND window) {
    watched().push_back(window);
    SetWindowSubclass(window, quitWhenPainted, 1, 0);
}

inline BOOL CALLBACK watchChild(HWND child, LPARAM /*unused*/) {
    watch(child);
    return TRUE;
}

} // namespace first_frame

// The window and the controls it holds by now.
inline void quitAfterFirstFrameOf(HWND window) {
    first_frame::watch(window);
    EnumChildWindows(window, first_frame::watchChild, 0);
}
