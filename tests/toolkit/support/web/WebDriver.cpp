/*
 * Drives the toolkit's web build from the test: each action is a JSON request handed to the page
 * through tk_driver_call, and takePageText returns the page's text answer. Answers with several
 * values are split into parts on the unit separator character. Controls are named by their handle,
 * and boxes by the selector #tk-box-<id>, with -ok, -cancel or -field-N added. Actions on a form
 * end with processEvents, input-box actions end with the box's settle, and plain-box actions end
 * with neither.
 */
#include "Driver.h"

#include "NativeBox.h"
#include "NativeControl.h"
#include "PageText.h"
#include "WebCalls.h"
#include "WebEvents.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The page side of these calls: driver.js.
extern "C" {
// The next event the page holds, at once: 0 when it holds none.
int tk_take_event(tk::PageEvent* event);
char* tk_driver_call(const char* request);
std::uint32_t* tk_driver_grab(int handle, int* size);
char* tk_driver_read_box(int box);
}

namespace tk::testing {

namespace {

std::string call(const std::string& request) {
    return takePageText(tk_driver_call(request.c_str()));
}

std::string targetOf(const Control& control) {
    // The control's handle, in decimal, passed through jsonString.
    return jsonString(std::to_string(handleOf(control)));
}

std::string pointOf(Point point) {
    // Point{3, 5} becomes {"x":3,"y":5}.
    return "{\"x\":" + std::to_string(point.x) + ",\"y\":" + std::to_string(point.y) + "}";
}

const char* buttonName(MouseButton button) {
    return button == MouseButton::Left ? "left" : "right";
}

// A key as the browser names it: its key value (what it types), its place on the keyboard, and
// its key code, which is the toolkit's.
struct BrowserKey {
    std::string key;
    std::string code;
    std::string text;
};

// Shift picks the letter's case, so 'Q' gives key q, code KeyQ and text q, and with Shift key Q.
// Ctrl or Alt leaves a digit or letter without text, so it types nothing. Keypad digits always
// carry their digit as text, and function keys never carry text. Any key without a case here is
// Unidentified, with empty code and text.
BrowserKey browserKeyOf(KeyCode key, ShiftState shift) {
    if (key >= '0' && key <= '9') {
        const std::string digit(1, static_cast<char>(key));
        return {digit, "Digit" + digit, shift.ctrl || shift.alt ? "" : digit};
    }
    if (key >= 'A' && key <= 'Z') {
        const char letter = static_cast<char>(shift.shift ? key : key - 'A' + 'a');
        return {std::string(1, letter), std::string("Key") + static_cast<char>(key),
                shift.ctrl || shift.alt ? "" : std::string(1, letter)};
    }
    if (key >= vk::Numpad0 && key <= vk::Numpad0 + 9) {
        const std::string digit(1, static_cast<char>('0' + key - vk::Numpad0));
        return {digit, "Numpad" + digit, digit};
    }
    if (key >= vk::F1 && key <= vk::F24) {
        const std::string name = "F" + std::to_string(key - vk::F1 + 1);
        return {name, name, ""};
    }
    switch (key) {
    case vk::Return:
        // Enter's text is a carriage return.
        return {"Enter", "Enter", "\r"};
    case vk::Space:
        return {" ", "Space", " "};
    case vk::Tab:
        return {"Tab", "Tab", ""};
    case vk::Escape:
        return {"Escape", "Escape", ""};
    case vk::Back:
        return {"Backspace", "Backspace", ""};
    case vk::Delete:
        return {"Delete", "Delete", ""};
    case vk::Home:
        return {"Home", "Home", ""};
    case vk::End:
        return {"End", "End", ""};
    case vk::Left:
        return {"ArrowLeft", "ArrowLeft", ""};
    case vk::Right:
        return {"ArrowRight", "ArrowRight", ""};
    case vk::Up:
        return {"ArrowUp", "ArrowUp", ""};
    case vk::Down:
        return {"ArrowDown", "ArrowDown", ""};
    default:
        return {"Unidentified", "", ""};
    }
}

void pressKey(KeyCode key, ShiftState shift, int repeats = 0) {
    const BrowserKey named = browserKeyOf(key, shift);
    std::ostringstream request;
    // keyCode is the toolkit's own code, sent unchanged beside the browser's names, and repeats is
    // 0 for a single press.
    request << R"({"op":"key","key":)" << jsonString(named.key) << R"(,"code":)"
            << jsonString(named.code) << R"(,"keyCode":)" << key << R"(,"text":)"
            << jsonString(named.text) << R"(,"shift":)" << (shift.shift ? "true" : "false")
            << R"(,"ctrl":)" << (shift.ctrl ? "true" : "false") << R"(,"alt":)"
            << (shift.alt ? "true" : "false") << R"(,"repeats":)" << repeats << "}";
    call(request.str());
}

// The answer's parts; at least atLeast of them, empty ones added.
std::vector<std::string> partsOf(const std::string& answer, std::size_t atLeast = 5) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(answer);
    // With atLeast 5, an answer of a, separator, b gives a, b and three empty strings. Padding
    // lets callers index the parts they expect without checking the size; with atLeast 0 nothing
    // is added.
    while (std::getline(in, part, '\x1f')) {
        parts.push_back(part);
    }
    parts.resize(std::max(parts.size(), atLeast));
    return parts;
}

Role roleOf(const std::string& role) {
    // Both img and image read as Graphic, and any unlisted page role reads as Other.
    if (role == "RootWebArea") {
        return Role::Window;
    }
    if (role == "button") {
        return Role::Button;
    }
    if (role == "textbox") {
        return Role::EditableText;
    }
    if (role == "img" || role == "image") {
        return Role::Graphic;
    }
    if (role == "alertdialog") {
        return Role::Alert;
    }
    if (role == "status") {
        return Role::Notification;
    }
    return Role::Other;
}

Accessible accessibleAt(const std::string& target) {
    const std::vector<std::string> parts =
        partsOf(call(R"({"op":"accessible","target":)" + jsonString(target) + "}"), 5);
    // The parts are name, description, role, focusable and invisible. The last two are true only
    // when they are exactly 1, and padded parts read as empty or false.
    return {parts[0], parts[1], roleOf(parts[2]), parts[3] == "1", parts[4] == "1"};
}

std::string boxElement(const ShownBox& box) {
    // Box id 4 gives #tk-box-4.
    return "#tk-box-" + std::to_string(box.box.id);
}

} // namespace

void showActive(Form& window) {
    window.show();
    processEvents();
}

// Runs every event the page holds for the program, as its message loop would; the driver never
// waits for one.
void processEvents() {
    PageEvent event{};
    while (tk_take_event(&event) != 0) {
        runEvent(event);
    }
}

void click(const Control& control) {
    call(R"({"op":"click","button":"left","center":true,"target":)" + targetOf(control) + "}");
    processEvents();
}

void pressAndRelease(const Control& control, MouseButton button, Point press, Point release) {
    call(std::string(R"({"op":"pressRelease","button":")") + buttonName(button) + R"(","press":)" +
         pointOf(press) + R"(,"release":)" + pointOf(release) + R"(,"target":)" +
         targetOf(control) + "}");
    processEvents();
}

void press(Form& /*window*/, KeyCode key, ShiftState shift) {
    pressKey(key, shift);
    processEvents();
}

void pressHeld(Form& /*window*/, KeyCode key, int repeats) {
    pressKey(key, {}, repeats);
    processEvents();
}

void type(Form& /*window*/, const std::string& text) {
    call(R"({"op":"type","text":)" + jsonString(text) + "}");
    processEvents();
}

void pressInBox(const ShownBox& /*box*/, KeyCode key) {
    // The key goes to wherever the page's focus is; the box is not addressed, and no events are
    // run afterwards.
    pressKey(key, {});
}

void clickBoxButton(const ShownBox& box) {
    call(R"({"op":"click","button":"left","center":true,"target":)" +
         jsonString(boxElement(box) + "-ok") + "}");
}

bool boxIsOpen(const ShownBox& box) {
    return tk_box_is_open(box.box.id) != 0;
}

BoxOnScreen readBox(const ShownBox& box) {
    // The parts are title, text, icon flag and then the buttons. Title Error, text Disk full, flag
    // 1 and OK give the Error icon and one button. Padding to three keeps the first three reads in
    // range.
    const std::vector<std::string> parts = partsOf(takePageText(tk_driver_read_box(box.box.id)), 3);
    BoxOnScreen shown{parts[0], parts[1], parts[2] == "1" ? BoxIcon::Error : BoxIcon::None, {}};
    shown.buttons.assign(parts.begin() + 3, parts.end());
    return shown;
}

std::string clipboardText() {
    std::string text = call(R"({"op":"clipboard"})");
    std::erase(text, '\r');
    return text;
}

void clearClipboard() {
    call(R"({"op":"clearClipboard"})");
}

Accessible accessibleOf(const Control& control) {
    return accessibleAt(std::to_string(handleOf(control)));
}

Accessible accessibleOf(const ShownBox& box) {
    return accessibleAt(boxElement(box));
}

std::string inputBoxElement(const ShownInputBox& box) {
    return "#tk-box-" + std::to_string(box.box.id);
}

InputBoxView readInputBox(const ShownInputBox& box) {
    const std::vector<std::string> parts =
        partsOf(call(R"({"op":"inputBox","target":)" + jsonString(inputBoxElement(box)) + "}"), 0);
    InputBoxView view;
    if (parts.size() < 3) {
        return view;
    }
    view.title = parts[0];
    view.refusal = parts[1];
    if (!parts[2].empty()) {
        // An empty focus part leaves focusedField at its default; otherwise the part is the
        // field's index in decimal.
        view.focusedField = static_cast<std::size_t>(std::stoul(parts[2]));
    }
    std::size_t at = 3;
    // After the three heading parts come label and value pairs, at most box.box.fields of them,
    // and then the buttons. With two fields and parts title, refusal, 1, Name, Ann, Age, 30, OK,
    // Cancel, the view gets two fields and the buttons OK and Cancel.
    for (std::size_t i = 0; i < box.box.fields && at + 1 < parts.size(); ++i, at += 2) {
        view.fields.push_back({parts[at], parts[at + 1]});
    }
    for (; at < parts.size(); ++at) {
        view.buttons.push_back(parts[at]);
    }
    return view;
}

void typeIntoField(const ShownInputBox& box, std::size_t field, const std::string& text) {
    // The field is clicked, its text selected and the new text typed, so the new text replaces the
    // old. Empty text would type nothing, so Delete clears the selection.
    const std::string target = inputBoxElement(box) + "-field-" + std::to_string(field);
    call(R"({"op":"click","button":"left","center":true,"target":)" + jsonString(target) + "}");
    call(R"({"op":"selectAll","target":)" + jsonString(target) + "}");
    if (text.empty()) {
        pressKey(vk::Delete, {});
    }
    call(R"({"op":"type","text":)" + jsonString(text) + "}");
    box.box.settle();
}

void pressInInputBox(const ShownInputBox& box, KeyCode key) {
    pressKey(key, {});
    box.box.settle();
}

void clickInputBoxButton(const ShownInputBox& box, const std::string& button) {
    // Any caption other than OK clicks the cancel element.
    const std::string target = inputBoxElement(box) + (button == "OK" ? "-ok" : "-cancel");
    call(R"({"op":"click","button":"left","center":true,"target":)" + jsonString(target) + "}");
    box.box.settle();
}

bool inputBoxIsOpen(const ShownInputBox& box) {
    return tk_box_is_open(box.box.id) != 0;
}

Accessible accessibleOfField(const ShownInputBox& box, std::size_t field) {
    return accessibleAt(inputBoxElement(box) + "-field-" + std::to_string(field));
}

Bitmap grab(const Control& control) {
    std::array<int, 2> size{};
    const std::unique_ptr<std::uint32_t, decltype(&std::free)> pixels(
        tk_driver_grab(handleOf(control), size.data()), &std::free);
    Bitmap shown(size[0], size[1], White);
    for (int y = 0; y < shown.height(); ++y) {
        std::copy_n(pixels.get() + static_cast<std::size_t>(y) * size[0], size[0], shown.row(y));
    }
    return shown;
}

const Control* focusedControl(const Form& window) {
    return window.focusedControl();
}

// These are fixed answers for this driver, false for both, where the Qt driver answers true.
bool windowReadableUnderBox() {
    return false;
}

bool keyDownHandlerKeepsCharactersFromTextBox() {
    return false;
}

} // namespace tk::testing
