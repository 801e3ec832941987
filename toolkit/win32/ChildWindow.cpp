/*
 * Makes, places and subclasses the windows of a form's controls. createChildWindow links the
 * window and its NativeControl both ways, through native.hwnd and GWLP_USERDATA, before anything
 * else is done with it. subclass needs that hwnd, so it runs after createChildWindow.
 */
#include "ChildWindow.h"

#include "Form.h"
#include "Platform.h"
#include "StartFailure.h"

namespace tk {

HWND createChildWindow(NativeControl& native, const wchar_t* windowClass, DWORD style) {
    const NativeControl& form = native.form->native();
    HWND hwnd = checkedStep(CreateWindowExW(0, windowClass, L"",
                                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
                                            0, 0, form.hwnd, nullptr, moduleInstance(), nullptr),
                            "CreateWindowExW");
    native.hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&native));
    // Windows puts a new child below its siblings; the toolkit's later controls lie above.
    SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // FALSE asks for no redraw now, as the window has no size until placeChild.
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(form.font), FALSE);
    return hwnd;
}

void placeChild(NativeControl& native) {
    const UINT dpi = native.form->native().dpi;
    const Rect& area = native.bounds;
    // Bounds are kept in 96-DPI units, as the form's pictures are, and scaled only here.
    SetWindowPos(native.hwnd, nullptr, scaled(area.left, dpi), scaled(area.top, dpi),
                 scaled(area.width, dpi), scaled(area.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void subclass(NativeControl& native, WNDPROC procedure) {
    // SetWindowLongPtrW returns the procedure it replaces; it is kept so that messages the toolkit
    // leaves can go on to the class's own.
    native.classProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(native.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace tk
