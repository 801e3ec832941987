#include "Memo.h"

#include "ChildWindow.h"
#include "Form.h"
#include "KeyDispatch.h"
#include "Platform.h"
#include "TextLines.h"
#include "WideText.h"

#include <algorithm>

namespace tk {

namespace {

constexpr int TextMargin = 2;
constexpr wchar_t SelectAllCharacter = 0x01; // what Ctrl+A types
constexpr wchar_t CopyCharacter = 0x03;      // what Ctrl+C types

Memo& memoOf(NativeControl& native) {
    return static_cast<Memo&>(*native.control);
}

std::wstring windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return text;
}

bool ctrlOnly() {
    const ShiftState shift = currentShiftState();
    return shift.ctrl && !shift.alt;
}

// Wine's multi-line EDIT selects nothing on Ctrl+A, so the memo does it; Ctrl+C copies here too,
// so both work the same wherever the program runs.
bool handleMemoKey(HWND hwnd, WPARAM key) {
    if (key == 'A' && ctrlOnly()) {
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
        return true;
    }
    if (key == 'C' && ctrlOnly()) {
        SendMessageW(hwnd, WM_COPY, 0, 0);
        return true;
    }
    return false;
}

// The text keeps a small margin all round, as on Linux.
void setTextArea(HWND hwnd, UINT dpi) {
    RECT area{};
    GetClientRect(hwnd, &area);
    const int margin = scaled(TextMargin, dpi);
    InflateRect(&area, -margin, -margin);
    SendMessageW(hwnd, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&area));
}

LRESULT CALLBACK memoProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    NativeControl* const native = nativeOf(hwnd);
    if (native == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (handleControlMessage(*native, memoOf(*native).onKeyDown, message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
    case WM_KEYDOWN:
        if (handleMemoKey(hwnd, wParam)) {
            native->dropNextCharacter = true;
            return 0;
        }
        break;
    case WM_CHAR:
        // A tab never goes into the text: Tab moves the focus on.
        if (wParam == L'\t' || wParam == SelectAllCharacter || wParam == CopyCharacter) {
            return 0;
        }
        break;
    case WM_SIZE: {
        const LRESULT sized =
            CallWindowProcW(native->classProcedure, hwnd, message, wParam, lParam);
        setTextArea(hwnd, native->form->native().dpi);
        return sized;
    }
    default:
        break;
    }
    return CallWindowProcW(native->classProcedure, hwnd, message, wParam, lParam);
}

} // namespace

// No border and no scroll bars; the text wraps at the right edge, and scrolls down by itself
// as lines are added at the end.
Memo::Memo(Form& owner) {
    auto native = std::make_unique<NativeControl>(ControlKind::Memo, *this, &owner);
    native->focusable = true;
    native->brush = CreateSolidBrush(native->color);
    createChildWindow(*native, L"EDIT", WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN);
    subclass(*native, memoProcedure);
    attach(std::move(native));
}

void Memo::clear() {
    SetWindowTextW(hwndOf(*this), L"");
}

void Memo::addLine(const std::string& line) {
    const std::string before = text();
    SetWindowTextW(hwndOf(*this), toWide(before + withCrLf(memoLineAfter(before, line))).c_str());
}

// The text as the lines added one by one leave it, set at once: each setting of an edit
// control's text lays it out anew and tells its parent and a screen reader.
void Memo::setLines(const std::vector<std::string>& lines) {
    SetWindowTextW(hwndOf(*this), toWide(withCrLf(memoTextOf(lines))).c_str());
}

std::string Memo::text() const {
    return toUtf8(windowText(hwndOf(*this)));
}

std::string Memo::selectedText() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(hwndOf(*this), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = windowText(hwndOf(*this));
    end = std::min<DWORD>(end, static_cast<DWORD>(text.size()));
    start = std::min(start, end);
    return toUtf8(text.substr(start, end - start));
}

// The form paints the memo's background with this colour (WM_CTLCOLOREDIT).
void Memo::setColor(Color color) {
    NativeControl& memo = native();
    memo.color = color;
    if (memo.brush != nullptr) {
        DeleteObject(memo.brush);
    }
    memo.brush = CreateSolidBrush(color);
    InvalidateRect(memo.hwnd, nullptr, TRUE);
}

Color Memo::color() const {
    return native().color;
}

} // namespace tk
