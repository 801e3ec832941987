// The neutral test driver on Windows: real input through SendInput (which wine, too, queues as
// hardware input for the foreground window), the message queue pumped as a running program's
// would be, and pixels read back from the window's device context. An image has no window: it
// is found where it lies on its form's, and read as a child of the form's object.
#include "Driver.h"

#include "Form.h"
#include "NativeBox.h"
#include "NativeControl.h"
#include "PictureChildren.h"
#include "WideText.h"

#include <oleacc.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <vector>

namespace tk::testing {

namespace {

// The queue counts as settled after a few rounds in a row that found nothing to do, a couple
// of milliseconds apart (input that SendInput queued, timers, painting).
constexpr int QuietRounds = 3;
constexpr DWORD PauseMilliseconds = 2;
constexpr auto PumpAtMost = std::chrono::seconds(2);

bool isDialog(HWND hwnd) {
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    return std::wstring(name) == L"#32770";
}

// One round of the queue: a box's own keys (Enter, Escape) go through the dialog manager, as in
// the box's own loop. Returns how many messages it handled.
int pumpOnce() {
    int handled = 0;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        ++handled;
        if (message.message == WM_QUIT) {
            continue;
        }
        HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
        if (root != nullptr && isDialog(root) && IsDialogMessageW(root, &message) != FALSE) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return handled;
}

bool isExtended(KeyCode key) {
    switch (key) {
    case vk::Left:
    case vk::Up:
    case vk::Right:
    case vk::Down:
    case vk::Home:
    case vk::End:
    case vk::Delete:
    case vk::PageUp:
    case vk::PageDown:
    case vk::Insert:
        return true;
    default:
        return false;
    }
}

INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0U) | (isExtended(key) ? KEYEVENTF_EXTENDEDKEY : 0U);
    return input;
}

INPUT characterInput(wchar_t character, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0U);
    return input;
}

void send(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    processEvents();
}

// The key with its modifiers, each modifier going down before it and up after it.
std::vector<INPUT> keyStroke(KeyCode key, ShiftState shift) {
    std::vector<WORD> modifiers;
    if (shift.shift) {
        modifiers.push_back(VK_SHIFT);
    }
    if (shift.ctrl) {
        modifiers.push_back(VK_CONTROL);
    }
    if (shift.alt) {
        modifiers.push_back(VK_MENU);
    }
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers) {
        inputs.push_back(keyInput(modifier, false));
    }
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    for (auto m = modifiers.rbegin(); m != modifiers.rend(); ++m) {
        inputs.push_back(keyInput(*m, true));
    }
    return inputs;
}

void bringToFront(HWND window) {
    if (GetForegroundWindow() != window) {
        SetForegroundWindow(window);
        SetActiveWindow(window);
        processEvents();
    }
}

POINT onScreen(HWND hwnd, Point at) {
    POINT point{at.x, at.y};
    ClientToScreen(hwnd, &point);
    return point;
}

// The button's event carries the point it happens at, so that it lands there even when a motion
// reported late has moved the cursor since.
void mouseButton(MouseButton button, bool up, POINT at) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    if (button == MouseButton::Left) {
        input.mi.dwFlags = up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    } else {
        input.mi.dwFlags = up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
    }
    input.mi.dwFlags |= MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    send({input});
}

// Under wine the pointer is the X server's too, and a warp can be overtaken by a motion the X
// server reports for an earlier one: the move is made until the cursor stands where it should.
void moveMouse(POINT to) {
    constexpr int Tries = 100;
    for (int i = 0; i < Tries; ++i) {
        SetCursorPos(to.x, to.y);
        pumpOnce();
        POINT at{};
        GetCursorPos(&at);
        if (at.x == to.x && at.y == to.y) {
            break;
        }
        Sleep(PauseMilliseconds);
    }
    processEvents();
}

// A click in the middle of an area of the window's client area.
void clickAt(HWND hwnd, const RECT& area) {
    const POINT middle =
        onScreen(hwnd, {(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    moveMouse(middle);
    mouseButton(MouseButton::Left, false, middle);
    mouseButton(MouseButton::Left, true, middle);
}

void clickAt(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    clickAt(hwnd, client);
}

// A point in the control, given in the layout's pixels, in the client area of the window it
// shows in, at that window's scale.
Point pointInWindow(const Control& control, Point at) {
    const UINT dpi = GetDpiForWindow(windowOf(control.native()));
    const RECT area = areaOf(control.native());
    return {area.left + MulDiv(at.x, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
            area.top + MulDiv(at.y, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI)};
}

std::string utf8(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::string withoutCarriageReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

std::string takeText(BSTR text) {
    if (text == nullptr) {
        return {};
    }
    std::string bytes = utf8(text, static_cast<int>(SysStringLen(text)));
    SysFreeString(text);
    return withoutCarriageReturns(bytes);
}

Role roleOf(long role) {
    switch (role) {
    case ROLE_SYSTEM_WINDOW:
        return Role::Window;
    case ROLE_SYSTEM_PUSHBUTTON:
        return Role::Button;
    case ROLE_SYSTEM_TEXT:
        return Role::EditableText;
    case ROLE_SYSTEM_GRAPHIC:
        return Role::Graphic;
    case ROLE_SYSTEM_ALERT:
        return Role::Alert;
    default:
        return Role::Other;
    }
}

// What a screen reader gets from the window's client area, or from one of its children without a
// window, as it asks for it: through WM_GETOBJECT, which AccessibleObjectFromWindow sends.
Accessible accessibleOfWindow(HWND hwnd, long child = CHILDID_SELF) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return {};
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = child;
    Accessible read;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text))) {
        read.name = takeText(text);
    }
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text))) {
        read.description = takeText(text);
    }
    VARIANT answer{};
    if (SUCCEEDED(object->get_accRole(self, &answer)) && answer.vt == VT_I4) {
        read.role = roleOf(answer.lVal);
    }
    VariantClear(&answer);
    if (SUCCEEDED(object->get_accState(self, &answer)) && answer.vt == VT_I4) {
        read.focusable = (answer.lVal & STATE_SYSTEM_FOCUSABLE) != 0;
        read.invisible = (answer.lVal & STATE_SYSTEM_INVISIBLE) != 0;
    }
    VariantClear(&answer);
    object->Release();
    return read;
}

// The system's message box lays out its text in a static control of this number.
constexpr int BoxTextId = 0xFFFF;

// Every carriage return + line feed as one line feed: how the box's text shows its line breaks.
std::string withoutCrBeforeLf(const std::string& text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        plain += text[i];
    }
    return plain;
}

std::wstring windowText(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return text;
}

bool isOfClass(HWND hwnd, const wchar_t* kind) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return _wcsicmp(name, kind) == 0;
}

// A shown button gives its text, without the mark of its access key; a shown static control
// that holds an icon is the box's sign.
BOOL CALLBACK readBoxChild(HWND child, LPARAM read) {
    auto& shown = *reinterpret_cast<BoxOnScreen*>(read);
    if (IsWindowVisible(child) == FALSE) {
        return TRUE;
    }
    if (isOfClass(child, L"Button")) {
        std::wstring label = windowText(child);
        std::erase(label, L'&');
        shown.buttons.push_back(toUtf8(label));
    } else if (isOfClass(child, L"Static") &&
               (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
               SendMessageW(child, STM_GETICON, 0, 0) != 0) {
        shown.icon = BoxIcon::Error;
    }
    return TRUE;
}

} // namespace

void showActive(Form& window) {
    window.show();
    bringToFront(hwndOf(window));
}

void processEvents() {
    const auto deadline = std::chrono::steady_clock::now() + PumpAtMost;
    int quiet = 0;
    while (quiet < QuietRounds && std::chrono::steady_clock::now() < deadline) {
        if (pumpOnce() > 0) {
            quiet = 0;
        } else {
            ++quiet;
            Sleep(PauseMilliseconds);
        }
    }
}

void click(const Control& control) {
    clickAt(windowOf(control.native()), areaOf(control.native()));
}

void pressAndRelease(const Control& control, MouseButton button, Point press, Point release) {
    HWND hwnd = windowOf(control.native());
    const POINT down = onScreen(hwnd, pointInWindow(control, press));
    const POINT up = onScreen(hwnd, pointInWindow(control, release));
    moveMouse(down);
    mouseButton(button, false, down);
    moveMouse(up);
    mouseButton(button, true, up);
}

// The keypad's digits are digits only with Num Lock on, as on a person's keyboard; wine starts
// with it off. It is switched on in the keyboard's state, without a key that a handler would see.
void turnOnNumLock() {
    BYTE keys[256] = {};
    if (GetKeyboardState(keys) != FALSE && (keys[VK_NUMLOCK] & 1) == 0) {
        keys[VK_NUMLOCK] |= 1;
        SetKeyboardState(keys);
    }
}

void press(Form& window, KeyCode key, ShiftState shift) {
    bringToFront(hwndOf(window));
    if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9) {
        turnOnNumLock();
    }
    send(keyStroke(key, shift));
}

// Windows marks each key-down of a key that is down already as a repeat.
void pressHeld(Form& window, KeyCode key, int repeats) {
    bringToFront(hwndOf(window));
    std::vector<INPUT> inputs(static_cast<std::size_t>(repeats) + 1,
                              keyInput(static_cast<WORD>(key), false));
    inputs.push_back(keyInput(static_cast<WORD>(key), true));
    send(inputs);
}

// Letters, digits and the like as the keys that type them; anything else as the character
// itself.
static void typeCharacters(const std::string& text) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    for (const wchar_t character : wide) {
        const SHORT key = VkKeyScanW(character);
        const bool plain = key != -1 && (key >> 8 & 0xFF) <= 1;
        if (plain) {
            send(keyStroke(static_cast<KeyCode>(key & 0xFF), {.shift = (key >> 8 & 1) != 0}));
        } else {
            send({characterInput(character, false), characterInput(character, true)});
        }
    }
}

void type(Form& window, const std::string& text) {
    bringToFront(hwndOf(window));
    typeCharacters(text);
}

void pressInBox(const ShownBox& box, KeyCode key) {
    bringToFront(box.box.hwnd);
    send(keyStroke(key, {}));
}

void clickBoxButton(const ShownBox& box) {
    HWND button = GetDlgItem(box.box.hwnd, IDOK);
    if (button == nullptr) {
        button = FindWindowExW(box.box.hwnd, nullptr, L"Button", nullptr);
    }
    bringToFront(box.box.hwnd);
    clickAt(button);
}

bool boxIsOpen(const ShownBox& box) {
    return IsWindow(box.box.hwnd) != FALSE && IsWindowVisible(box.box.hwnd) != FALSE;
}

BoxOnScreen readBox(const ShownBox& box) {
    BoxOnScreen shown;
    shown.title = toUtf8(windowText(box.box.hwnd));
    shown.text = withoutCrBeforeLf(toUtf8(windowText(GetDlgItem(box.box.hwnd, BoxTextId))));
    EnumChildWindows(box.box.hwnd, readBoxChild, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

static std::string windowTextOf(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return withoutCarriageReturns(utf8(text.data(), static_cast<int>(text.size())));
}

static HWND fieldOf(const ShownInputBox& box, std::size_t field) {
    return GetDlgItem(box.box.hwnd, InputFieldId + static_cast<int>(field));
}

InputBoxView readInputBox(const ShownInputBox& box) {
    HWND hwnd = box.box.hwnd;
    InputBoxView view;
    view.title = windowTextOf(hwnd);
    HWND focused = GetFocus();
    for (std::size_t i = 0; i < box.box.fields; ++i) {
        std::string label = windowTextOf(GetDlgItem(hwnd, InputLabelId + static_cast<int>(i)));
        std::erase(label, '&');
        view.fields.push_back({label, windowTextOf(fieldOf(box, i))});
        if (focused == fieldOf(box, i)) {
            view.focusedField = i;
        }
    }
    view.refusal = windowTextOf(GetDlgItem(hwnd, InputRefusalId));
    for (const int id : {IDOK, IDCANCEL}) {
        view.buttons.push_back(windowTextOf(GetDlgItem(hwnd, id)));
    }
    return view;
}

// Runs the message loop until the condition holds or a few seconds have gone: wine hands the
// keys on through its server, later than a quiet loop may suggest on a busy machine.
static bool pumpUntil(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        processEvents();
        Sleep(PauseMilliseconds);
    }
    return true;
}

// The field takes the focus before anything is typed, and holds the text before the test goes
// on. On a machine so busy that wine loses keys on the way, the person types the field again, as
// one would who sees the wrong text in it.
void typeIntoField(const ShownInputBox& box, std::size_t field, const std::string& text) {
    HWND edit = fieldOf(box, field);
    const auto holdsTheText = [edit, &text] {
        return windowTextOf(edit) == withoutCarriageReturns(text);
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        bringToFront(box.box.hwnd);
        clickAt(edit);
        pumpUntil([edit] { return GetFocus() == edit; });
        send({keyInput(VK_END, false), keyInput(VK_END, true)});
        send({keyInput(VK_SHIFT, false), keyInput(VK_HOME, false), keyInput(VK_HOME, true),
              keyInput(VK_SHIFT, true)});
        if (text.empty()) {
            send({keyInput(VK_DELETE, false), keyInput(VK_DELETE, true)});
        }
        typeCharacters(text);
        if (pumpUntil(holdsTheText)) {
            return;
        }
    }
}

void pressInInputBox(const ShownInputBox& box, KeyCode key) {
    bringToFront(box.box.hwnd);
    send(keyStroke(key, {}));
}

void clickInputBoxButton(const ShownInputBox& box, const std::string& button) {
    bringToFront(box.box.hwnd);
    clickAt(GetDlgItem(box.box.hwnd, button == "OK" ? IDOK : IDCANCEL));
}

bool inputBoxIsOpen(const ShownInputBox& box) {
    return box.box.open && IsWindow(box.box.hwnd) != FALSE;
}

Accessible accessibleOfField(const ShownInputBox& box, std::size_t field) {
    return accessibleOfWindow(fieldOf(box, field));
}

// What the window's device context holds where the control is: with wine, as on Windows, that
// is the window's own surface, whatever lies over it on the screen.
Bitmap grab(const Control& control) {
    HWND hwnd = windowOf(control.native());
    RedrawWindow(GetAncestor(hwnd, GA_ROOT), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    processEvents();
    const RECT area = areaOf(control.native());
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Bitmap shot(width, height, Black);
    if (shot.empty()) {
        return shot;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC window = GetDC(hwnd);
    HDC memory = CreateCompatibleDC(window);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, section);
    BitBlt(memory, 0, 0, width, height, window, area.left, area.top, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const Pixel*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            shot.row(y)[x] = pixels[static_cast<std::size_t>(y) * width + x] | OpaqueAlpha;
        }
    }
    SelectObject(memory, previous);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(hwnd, window);
    return shot;
}

std::string clipboardText() {
    std::string text;
    if (OpenClipboard(nullptr) == FALSE) {
        return text;
    }
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const auto* characters = static_cast<const wchar_t*>(GlobalLock(data));
        if (characters != nullptr) {
            text = withoutCarriageReturns(utf8(characters, static_cast<int>(wcslen(characters))));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void clearClipboard() {
    if (OpenClipboard(nullptr) != FALSE) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// Windows has no role of a notification: the toolkit's notification is an alert that no box
// shows.
Accessible accessibleOf(const Control& control) {
    const NativeControl& native = control.native();
    Accessible read = native.hwnd != nullptr
                          ? accessibleOfWindow(native.hwnd)
                          : accessibleOfWindow(windowOf(native), accessibleChildOf(native));
    if (control.native().kind == ControlKind::Notification && read.role == Role::Alert) {
        read.role = Role::Notification;
    }
    return read;
}

Accessible accessibleOf(const ShownBox& box) {
    return accessibleOfWindow(box.box.hwnd);
}

const Control* focusedControl(const Form& window) {
    HWND focused = GetFocus();
    if (focused == nullptr || GetActiveWindow() != hwndOf(window)) {
        return nullptr;
    }
    for (const auto& control : window.controls()) {
        if (hwndOf(*control) == focused) {
            return control.get();
        }
    }
    return nullptr;
}

bool windowReadableUnderBox() {
    return true;
}

bool keyDownHandlerKeepsCharactersFromTextBox() {
    return true;
}

} // namespace tk::testing
