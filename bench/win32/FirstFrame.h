#pragma once

#include <windows.h>

#include <commctrl.h>

// Ends the program as soon as the window has painted its first frame, so that the start-up of
// a whole process can be timed from outside. The process ends there and then: under wine without
// a window manager, destroying a window waits for one, which is no part of the start-up.
inline LRESULT CALLBACK quitAfterFirstPaint(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR id, DWORD_PTR /*data*/) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_PAINT) {
        RemoveWindowSubclass(window, quitAfterFirstPaint, id);
        GdiFlush();
        ExitProcess(0);
    }
    return result;
}

inline void quitAfterFirstPaintOf(HWND window) {
    SetWindowSubclass(window, quitAfterFirstPaint, 1, 0);
}
