#include "BoxWindow.h"

#include "AccessibleControl.h"
#include "ApplicationTitle.h"
#include "FocusReturn.h"
#include "FormProcedure.h"
#include "NativeBox.h"
#include "WideText.h"

#include <utility>
#include <vector>

namespace tk {

namespace {

constexpr int BoxTextId = 0xFFFF; // the message box's text, as the system lays it out

std::wstring windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return text;
}

std::wstring className(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return name;
}

// The box as it stands on the screen: its title, its text, whether it shows an icon, and the
// texts of its buttons (without the mark of their access keys).
struct BoxContents {
    std::string title;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    std::vector<std::string> buttons;
};

BOOL CALLBACK readChild(HWND child, LPARAM contents) {
    auto& box = *reinterpret_cast<BoxContents*>(contents);
    const std::wstring kind = className(child);
    if (_wcsicmp(kind.c_str(), L"Button") == 0 && IsWindowVisible(child) != FALSE) {
        std::wstring label = windowText(child);
        std::erase(label, L'&');
        box.buttons.push_back(toUtf8(label));
    } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        const bool showsIcon = (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
                               IsWindowVisible(child) != FALSE &&
                               SendMessageW(child, STM_GETICON, 0, 0) != 0;
        if (showsIcon) {
            box.icon = BoxIcon::Error;
        }
    }
    return TRUE;
}

BoxContents readBox(HWND box) {
    BoxContents contents;
    contents.title = toUtf8(windowText(box));
    contents.text = withoutCr(toUtf8(windowText(GetDlgItem(box, BoxTextId))));
    EnumChildWindows(box, readChild, reinterpret_cast<LPARAM>(&contents));
    return contents;
}

// One box on the screen at a time: the CBT hook sees it activated, says it is an alert, and
// sets a timer that runs inside the box's own message loop once it is shown, where the
// observer sees it. A screen reader reads the box as an alert: its title, its text (the
// box's own static control), then the description, which is never the text again.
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
    const BoxObserver observer = boxObserver();
    if (!observer) {
        return;
    }
    HWND box = watch->box;
    const BoxContents contents = readBox(box);
    NativeBox native{box};
    observer(ShownBox{contents.title, contents.text, contents.icon, watch->description,
                      contents.buttons, native});
    if (IsWindow(box) != FALSE && IsWindowVisible(box) != FALSE) {
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    }
}

LRESULT CALLBACK watchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    BoxWatch* const watch = currentWatch();
    if (code == HCBT_ACTIVATE && watch != nullptr && watch->box == nullptr) {
        HWND hwnd = reinterpret_cast<HWND>(wParam);
        if (className(hwnd) == L"#32770") {
            watch->box = hwnd;
            answerAsAlert(*watch, hwnd);
            NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd, OBJID_CLIENT, CHILDID_SELF);
            watch->timer = SetTimer(nullptr, 0, 0, letObserverSee);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void showBoxWindow(BoxIcon icon, const std::string& text, const std::string& description) {
    const FocusReturn focusReturn;
    BoxWatch watch;
    const std::wstring shown = withCrLf(toWide(text));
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
