/*
 * Creates a form's top-level window, routes its messages, sizes its frame to a DPI-scaled client
 * area, and hides it on close. formProcedure finds the form's NativeControl, which attachOnCreate
 * stores at WM_NCCREATE, and passes each message to answer; whatever answer leaves unanswered goes
 * to DefWindowProcW. Until show sets framePlaced, a position or client size given to the form is
 * only recorded in the NativeControl. After that, setters move the window at once and getters read
 * the window. Each live form is kept in a static list, and the first form in that list serves as
 * the main window.
 */
#include "Form.h"

#include "AccessibleControl.h"
#include "Button.h"
#include "ChildWindow.h"
#include "FormPictures.h"
#include "FormProcedure.h"
#include "Handlers.h"
#include "Memo.h"
#include "Platform.h"
#include "StartFailure.h"
#include "WideText.h"
#include "WindowFont.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tk {

namespace {

// The same style is given to CreateWindowExW and to AdjustWindowRectExForDpi; if the two differ,
// the computed frame no longer holds the requested client area.
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = 0;

std::vector<Form*>& forms() {
    static std::vector<Form*> made;
    return made;
}

// This is the form whose close posts the quit message; it is nullptr when no form is running.
Form*& runningForm() {
    static Form* running = nullptr;
    return running;
}

// Precondition: native.control is a Form; this is only called with a form's own NativeControl.
Form& formOf(NativeControl& native) {
    return static_cast<Form&>(*native.control);
}

// The frame that holds a client area of the given size at the window's DPI.
SIZE frameSize(const NativeControl& form, Size client) {
    RECT frame{0, 0, scaled(client.width, form.dpi), scaled(client.height, form.dpi)};
    // FALSE means no menu bar. The call widens the rectangle by the caption and borders for that
    // DPI, so left and top become negative and the size is taken as right minus left.
    AdjustWindowRectExForDpi(&frame, FormStyle, FALSE, FormExStyle, form.dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// While the form is hidden nothing of it is on the screen, so sizing it need not redraw, copy its
// bits or ask its procedure first; this saves a millisecond or two of every start.
UINT sizingSkippedWhileHidden(HWND form) {
    // A visible form gets 0 here, so it is sized with the normal redraw and notification.
    return IsWindowVisible(form) != FALSE ? 0U : SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_NOSENDCHANGING;
}

// The frame is sized for the client area at the window's DPI; where the frame the system draws
// is not the one it computed (wine draws its frames at the system's DPI), the size is set once
// more by what the client area missed.
void resizeFrame(NativeControl& form, int left, int top) {
    form.frame = frameSize(form, form.clientSize);
    const SIZE size = form.frame;
    // The flags are computed once, so both SetWindowPos calls below use the same ones.
    const UINT skipped = sizingSkippedWhileHidden(form.hwnd);
    SetWindowPos(form.hwnd, nullptr, left, top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | skipped);
    RECT client{};
    GetClientRect(form.hwnd, &client);
    // The difference is signed. If the client came out 3 pixels narrower than requested,
    // missingWidth is 3 and the frame is widened by 3; a client that came out too large gives a
    // negative value.
    const int missingWidth = scaled(form.clientSize.width, form.dpi) - client.right;
    const int missingHeight = scaled(form.clientSize.height, form.dpi) - client.bottom;
    if (missingWidth != 0 || missingHeight != 0) {
        form.frame = {size.cx + missingWidth, size.cy + missingHeight};
        // SWP_NOMOVE keeps the position set by the first call, so the 0, 0 here is ignored.
        SetWindowPos(form.hwnd, nullptr, 0, 0, size.cx + missingWidth, size.cy + missingHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | skipped);
    }
}

// A form whose size was never set keeps the one Windows gave it.
void applyFrame(NativeControl& form) {
    // A sized form gets its position and size from one resizeFrame call; a form that was only
    // positioned keeps its size and is just moved.
    if (form.sized) {
        resizeFrame(form, scaled(form.position.x, form.dpi), scaled(form.position.y, form.dpi));
    } else if (form.positioned) {
        SetWindowPos(form.hwnd, nullptr, scaled(form.position.x, form.dpi),
                     scaled(form.position.y, form.dpi), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// A new DPI (the window moved to another monitor, or the setting changed): a font for it, and
// every control placed anew at its scaled bounds.
void changeDpi(NativeControl& form, UINT dpi, const RECT* suggested) {
    // The DPI is stored first because the font, placeChild and resizeFrame all read it.
    form.dpi = dpi;
    HFONT old = form.font;
    form.font = createWindowFont(dpi, true);
    for (const auto& control : formOf(form).controls()) {
        NativeControl& child = control->native();
        if (child.hwnd != nullptr) {
            SendMessageW(child.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(form.font), TRUE);
            placeChild(child);
        }
    }
    InvalidateRect(form.hwnd, nullptr, FALSE);
    // The old font is deleted only after every child has been sent the new one, so no child is
    // left holding a deleted font.
    if (old != nullptr) {
        DeleteObject(old);
    }
    // The suggested rectangle comes with WM_DPICHANGED. Without one, the stored logical position
    // is scaled to the new DPI.
    const int left = suggested != nullptr ? suggested->left : scaled(form.position.x, dpi);
    const int top = suggested != nullptr ? suggested->top : scaled(form.position.y, dpi);
    // A sized form keeps its logical client size, so only the top-left corner of the suggestion is
    // used. An unsized form takes the whole suggested rectangle.
    if (form.sized) {
        resizeFrame(form, left, top);
    } else if (suggested != nullptr) {
        SetWindowPos(form.hwnd, nullptr, left, top, suggested->right - left,
                     suggested->bottom - top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Returns null unless the window belongs to a toolkit control that is not a form.
NativeControl* controlOnForm(HWND child) {
    NativeControl* const native = nativeOf(child);
    return native != nullptr && native->kind != ControlKind::Form ? native : nullptr;
}

void paint(NativeControl& form) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(form.hwnd, &paint);
    // Only the invalid rectangle that BeginPaint reports is painted.
    paintFormArea(dc, form, paint.rcPaint);
    EndPaint(form.hwnd, &paint);
}

void giveFocusBack(NativeControl& form) {
    // The control remembered in form.focus gets the focus back only while it is visible.
    if (form.focus != nullptr && form.focus->visible()) {
        SetFocus(hwndOf(*form.focus));
    }
}

void hideAndMaybeQuit(NativeControl& form) {
    ShowWindow(form.hwnd, SW_HIDE);
    // Closing any other form only hides it; the message loop keeps running.
    if (runningForm() == &formOf(form)) {
        PostQuitMessage(0);
    }
}

} // namespace

HWND mainWindow() {
    // Returns the earliest form still alive, or null when there is none.
    return forms().empty() ? nullptr : hwndOf(*forms().front());
}

void setRunningForm(Form* form) {
    runningForm() = form;
}

namespace {

// What the form answers a message with, or none where Windows' default answer stands.
using Answer = std::optional<LRESULT>;

// lpCreateParams is the &form passed to CreateWindowExW. Storing it here, before CreateWindowExW
// returns, lets later messages during creation find the form and sets hwnd early.
void attachOnCreate(HWND hwnd, LPARAM lParam) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* native = static_cast<NativeControl*>(creation->lpCreateParams);
    native->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
}

// WM_PRINTCLIENT brings its own DC, so the whole client rectangle is painted into it without
// BeginPaint.
Answer printClient(NativeControl& form, HDC dc) {
    RECT client{};
    GetClientRect(form.hwnd, &client);
    paintFormArea(dc, form, client);
    return 0;
}

// Only the toolkit's buttons click: a notification with the same code from any other child (a
// STATIC with SS_NOTIFY sends it too) is no click.
Answer command(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) != BN_CLICKED) {
        return std::nullopt;
    }
    if (NativeControl* const button = controlOnForm(reinterpret_cast<HWND>(lParam));
        button != nullptr && button->kind == ControlKind::Button) {
        static_cast<Button*>(button->control)->click();
    }
    // Any BN_CLICKED counts as handled, whether or not it came from a toolkit button.
    return 0;
}

// The text box in its own colour, with the system's text colour.
Answer memoColours(WPARAM wParam, LPARAM lParam) {
    NativeControl* const memo = controlOnForm(reinterpret_cast<HWND>(lParam));
    // Other edits and statics get the default colours from DefWindowProcW.
    if (memo == nullptr || memo->kind != ControlKind::Memo) {
        return std::nullopt;
    }
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, memo->color);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    // The returned brush fills the rest of the memo's background. The memo's NativeControl owns
    // it; it is not deleted here.
    return reinterpret_cast<LRESULT>(memo->brush);
}

Answer activate(NativeControl& form, WPARAM wParam) {
    // When the form is deactivated or minimized, DefWindowProcW handles the message. Otherwise it
    // returns 0 after restoring the remembered control, so the default focus handling does not
    // override it.
    if (LOWORD(wParam) == WA_INACTIVE || IsIconic(form.hwnd) != FALSE) {
        return std::nullopt;
    }
    giveFocusBack(form);
    return 0;
}

Answer sizeLimits(const NativeControl& form, LPARAM lParam) {
    if (!form.fixedSize) {
        return std::nullopt;
    }
    auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
    // Setting the minimum, maximum and maximized size to the frame last computed by resizeFrame
    // keeps a fixed-size form at that size, even when it is dragged or maximized.
    limits->ptMinTrackSize = limits->ptMaxTrackSize =
        limits->ptMaxSize = {form.frame.cx, form.frame.cy};
    return 0;
}

Answer accessibleObject(NativeControl& form, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    return answerGetObject(form, wParam, lParam, result) ? Answer(result) : std::nullopt;
}

// The form paints its background with its images (FormPictures.h).
Answer answer(NativeControl& form, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // A nonzero answer reports the background as erased; it is painted by WM_PAINT together
        // with the form's pictures.
        return 1;
    case WM_PAINT:
        paint(form);
        return 0;
    case WM_PRINTCLIENT:
        return printClient(form, reinterpret_cast<HDC>(wParam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        // Mouse messages are answered only when handlePictureClick claims them for a picture.
        return handlePictureClick(form, message, lParam) ? Answer(0) : std::nullopt;
    case WM_COMMAND:
        return command(wParam, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return memoColours(wParam, lParam);
    case WM_ACTIVATE:
        return activate(form, wParam);
    case WM_SETFOCUS:
        giveFocusBack(form);
        return 0;
    case WM_CLOSE:
        // The window is hidden, not destroyed, so the Form keeps a live window that can be shown
        // again.
        hideAndMaybeQuit(form);
        return 0;
    case WM_GETMINMAXINFO:
        return sizeLimits(form, lParam);
    case WM_DPICHANGED:
        // The new DPI is in HIWORD of wParam; lParam points to the rectangle the system suggests.
        changeDpi(form, HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_GETOBJECT:
        return accessibleObject(form, wParam, lParam);
    default:
        return std::nullopt;
    }
}

} // namespace

LRESULT CALLBACK formProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        attachOnCreate(hwnd, lParam);
    }
    // Messages that arrive before WM_NCCREATE find no form and go straight to DefWindowProcW.
    if (NativeControl* const form = nativeOf(hwnd); form != nullptr) {
        if (const Answer answered = answer(*form, message, wParam, lParam)) {
            return *answered;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

Form::Form() {
    initializePlatform();
    // The NativeControl is attached before the window exists, because WM_NCCREATE needs its
    // address. The DPI, and the font made for it, can only be read once the window exists.
    auto native = std::make_unique<NativeControl>(ControlKind::Form, *this, this);
    NativeControl& form = *native;
    attach(std::move(native));
    // FormStyle has no WS_VISIBLE, so the window starts hidden. CW_USEDEFAULT gives the position
    // and size that applyFrame keeps when neither is set.
    checkedStep(CreateWindowExW(FormExStyle, FormClass, L"", FormStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                moduleInstance(), &form),
                "CreateWindowExW");
    form.dpi = GetDpiForWindow(form.hwnd);
    form.font = createWindowFont(form.dpi, true);
    notification_ = std::make_unique<Notification>(*this);
    forms().push_back(this);
}

Form::~Form() {
    // The erase-remove idiom takes this form out of the list; nothing happens if it is not there.
    forms().erase(std::remove(forms().begin(), forms().end(), this), forms().end());
    if (runningForm() == this) {
        runningForm() = nullptr;
    }
    controls_.clear();
}

void Form::setCaption(const std::string& caption) {
    SetWindowTextW(hwndOf(*this), toWide(caption).c_str());
}

std::string Form::caption() const {
    HWND hwnd = hwndOf(*this);
    // The buffer has one extra slot for the terminator. GetWindowTextW returns the number of
    // characters actually copied, which may be fewer.
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    return toUtf8(text.data(), got);
}

void Form::setInitialPosition(int left, int top) {
    NativeControl& form = native();
    form.position = {left, top};
    form.positioned = true;
    // Before show, the position is only recorded; show applies it through applyFrame.
    if (form.framePlaced) {
        SetWindowPos(form.hwnd, nullptr, scaled(left, form.dpi), scaled(top, form.dpi), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

Point Form::position() const {
    const NativeControl& form = native();
    // Before show, a set position is returned as stored. Otherwise the window's rectangle is read
    // and converted back to logical units.
    if (!form.framePlaced && form.positioned) {
        return form.position;
    }
    RECT frame{};
    GetWindowRect(form.hwnd, &frame);
    return {unscaled(frame.left, form.dpi), unscaled(frame.top, form.dpi)};
}

void Form::setClientSize(int width, int height) {
    NativeControl& form = native();
    form.clientSize = {width, height};
    form.sized = true;
    // Once shown, applyFrame also moves the form back to its stored position, if it is positioned.
    if (form.framePlaced) {
        applyFrame(form);
    }
}

Size Form::clientSize() const {
    const NativeControl& form = native();
    if (!form.framePlaced && form.sized) {
        return form.clientSize;
    }
    RECT client{};
    GetClientRect(form.hwnd, &client);
    return {unscaled(client.right, form.dpi), unscaled(client.bottom, form.dpi)};
}

// The tab order is read whenever the focus moves on (KeyDispatch.cpp).
void Form::applyTabOrder() {}

void Form::show() {
    NativeControl& form = native();
    // With auto size, the client area is fitted to the controls, and fixedSize makes
    // WM_GETMINMAXINFO lock the form at that size.
    if (autoSize_) {
        form.clientSize = sizeOfControls();
        form.sized = true;
        form.fixedSize = true;
    }
    applyFrame(form);
    // framePlaced is set only after the first placement, so from now on the setters act on the
    // window directly.
    form.framePlaced = true;
    if (form.focus == nullptr) {
        focusFirstControl();
    }
    // The focus target is chosen before showing. After SetForegroundWindow it is restored again,
    // and UpdateWindow paints the form before runShowEvent runs.
    ShowWindow(form.hwnd, SW_SHOW);
    SetForegroundWindow(form.hwnd);
    giveFocusBack(form);
    UpdateWindow(form.hwnd);
    runShowEvent();
}

void Form::close() {
    hideAndMaybeQuit(native());
}

Control* Form::focusedControl() const {
    return native().focus;
}

} // namespace tk
