#include "BoxWindow.h"

#include "AccessibleControl.h"
#include "ApplicationTitle.h"
#include "FocusReturn.h"
#include "FormProcedure.h"
#include "NativeBox.h"
#include "TextLines.h"
#include "WideText.h"

#include <utility>

namespace tk {

namespace {

std::wstring className(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// One box on the screen at a time: the CBT hook sees it activated and says it is an alert; while
// a test observes the boxes it also sets a timer that runs inside the box's own message loop
// once it is shown, where the observer sees it. The program's boxes need no timer. A screen reader
// reads the box as an alert: its title, its text (the box's own static control), then the
// description, which is never the text again.
struct BoxWatch {
    HHOOK hook = nullptr;
    HWND box = nullptr;
    UINT_PTR timer = 0;
    WNDPROC boxProcedure = nullptr;
    AccessibleControl* accessible = nullptr;
    std::string description;
};

constexpr const wchar_t* WatchProperty = L"QuendelhofBoxWatch";

AccessibleTexts alertTexts(const BoxWatch& watch) {
    AccessibleTexts texts;
    texts.description = watch.description;
    texts.role = ROLE_SYSTEM_ALERT;
    return texts;
}

LRESULT CALLBACK alertProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* watch = static_cast<BoxWatch*>(GetPropW(hwnd, WatchProperty));
    if (watch == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    const WNDPROC boxProcedure = watch->boxProcedure;
    if (message == WM_GETOBJECT) {
        if (watch->accessible == nullptr) {
            watch->accessible =
                AccessibleControl::create(hwnd, [watch] { return alertTexts(*watch); });
        }
        LRESULT result = 0;
        if (answerGetObject(watch->accessible, wParam, lParam, result)) {
            return result;
        }
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(boxProcedure));
        RemovePropW(hwnd, WatchProperty);
        if (watch->accessible != nullptr) {
            watch->accessible->detach();
            watch->accessible = nullptr;
        }
    }
    return CallWindowProcW(boxProcedure, hwnd, message, wParam, lParam);
}

void answerAsAlert(BoxWatch& watch, HWND box) {
    SetPropW(box, WatchProperty, &watch);
    watch.boxProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(alertProcedure)));
}

BoxWatch*& currentWatch() {
    static BoxWatch* watch = nullptr;
    return watch;
}

void CALLBACK letObserverSee(HWND /*hwnd*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    KillTimer(nullptr, timer);
    BoxWatch* const watch = currentWatch();
    if (watch == nullptr || IsWindow(watch->box) == FALSE) {
        return;
    }
    HWND box = watch->box;
    NativeBox native{box};
    tk::letObserverSee(
        ShownBox{watch->description, native},
        [box] { return IsWindow(box) != FALSE && IsWindowVisible(box) != FALSE; },
        [box] {
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
        });
}

LRESULT CALLBACK watchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    BoxWatch* const watch = currentWatch();
    if (code == HCBT_ACTIVATE && watch != nullptr && watch->box == nullptr) {
        HWND hwnd = reinterpret_cast<HWND>(wParam);
        if (className(hwnd) == L"#32770") {
            watch->box = hwnd;
            answerAsAlert(*watch, hwnd);
            NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd, OBJID_CLIENT, CHILDID_SELF);
            if (boxObserver()) {
                watch->timer = SetTimer(nullptr, 0, 0, letObserverSee);
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void showBoxWindow(BoxIcon icon, const std::string& text, const std::string& description) {
    const FocusReturn focusReturn;
    BoxWatch watch;
    const std::wstring shown = toWide(withCrLf(text));
    watch.description = description;
    BoxWatch* const outer = std::exchange(currentWatch(), &watch);
    watch.hook = SetWindowsHookExW(WH_CBT, watchBoxes, nullptr, GetCurrentThreadId());
    const UINT style = MB_OK | MB_SETFOREGROUND | (icon == BoxIcon::Error ? MB_ICONERROR : 0U);
    MessageBoxW(mainWindow(), shown.c_str(), toWide(applicationTitle()).c_str(), style);
    if (watch.hook != nullptr) {
        UnhookWindowsHookEx(watch.hook);
    }
    if (watch.timer != 0) {
        KillTimer(nullptr, watch.timer);
    }
    currentWatch() = outer;
}

} // namespace tk
