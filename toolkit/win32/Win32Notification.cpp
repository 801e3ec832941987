#include "Notification.h"

#include "AccessibleControl.h"
#include "ChildWindow.h"
#include "Form.h"

namespace tk {

namespace {

// A hidden window of its own that answers a screen reader with its object (an alert) and
// nothing else.
LRESULT CALLBACK notificationProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeControl* const native = nativeOf(hwnd);
    if (native != nullptr && message == WM_GETOBJECT) {
        LRESULT result = 0;
        if (answerGetObject(*native, wParam, lParam, result)) {
            return result;
        }
    }
    return native != nullptr
               ? CallWindowProcW(native->classProcedure, hwnd, message, wParam, lParam)
               : DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

Notification::Notification(Form& owner) {
    auto native = std::make_unique<NativeControl>(ControlKind::Notification, *this, &owner);
    createChildWindow(*native, L"STATIC", 0);
    subclass(*native, notificationProcedure);
    native->visible = false;
    ShowWindow(native->hwnd, SW_HIDE);
    attach(std::move(native));
}

// A screen reader reads an alert the moment it is told of one, the same news again too.
void Notification::announce(const std::string& news) {
    if (news.empty()) {
        return;
    }
    setAccessibleDescription(news);
    NotifyWinEvent(EVENT_SYSTEM_ALERT, native().hwnd, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace tk
