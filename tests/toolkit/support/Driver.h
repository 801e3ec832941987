#pragma once

#include "Bitmap.h"
#include "Boxes.h"
#include "Control.h"
#include "Form.h"
#include "Geometry.h"
#include "InputBox.h"
#include "KeyCodes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// How the tests use a window: as a person does, through the platform's own input, on whichever
// backend the toolkit was built for. Each backend implements this in support/<backend>/.
namespace tk::testing {

enum class MouseButton { Left, Right };

// Shows the window and makes it the active one, so that keys reach its focused control.
void showActive(Form& window);

// Lets the platform handle what is pending: painting, focus changes.
void processEvents();

// A person's click with the left button at the middle of the control, through its window.
void click(const Control& control);
// A press of the button at one point of the control and its release at another, in the
// control's own coordinates; a point outside the control is outside it on the window.
void pressAndRelease(const Control& control, MouseButton button, Point press, Point release);

// A key pressed and released in the window: it goes to the control that has the focus.
void press(Form& window, KeyCode key, ShiftState shift = {});
// A key held down until it repeats: it goes down, goes down again `repeats` times as a repeat,
// and comes up.
void pressHeld(Form& window, KeyCode key, int repeats);
// The text typed into the control that has the focus.
void type(Form& window, const std::string& text);

// A key pressed in an open box, and a click on its one button.
void pressInBox(const ShownBox& box, KeyCode key);
void clickBoxButton(const ShownBox& box);
// Whether the box is still open.
bool boxIsOpen(const ShownBox& box);

// What an open box shows, read from the platform's own box as it stands on the screen: its
// title, its text (line breaks as '\n'), whether it shows the error sign, and the texts of its
// buttons.
struct BoxOnScreen {
    std::string title;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    std::vector<std::string> buttons;
};
BoxOnScreen readBox(const ShownBox& box);

// The text on the clipboard, its line breaks as '\n' whatever the platform keeps there; and
// an empty clipboard.
std::string clipboardText();
void clearClipboard();

// What a screen reader reads of a control or an open box, through the platform's own
// accessibility layer.
enum class Role { Window, Button, EditableText, Graphic, Alert, Notification, Other };
struct Accessible {
    std::string name;
    std::string description;
    Role role = Role::Other;
    bool focusable = false;
    bool invisible = false;
};
Accessible accessibleOf(const Control& control);
Accessible accessibleOf(const ShownBox& box);
// An open input box as the screen shows it now: its title, each field's label (without the mark
// of its access key) and text, the refusal it shows (empty when none), its buttons, and the
// field that has the keyboard focus.
struct InputBoxView {
    std::string title;
    std::vector<InputField> fields;
    std::string refusal;
    std::vector<std::string> buttons;
    std::optional<std::size_t> focusedField;
};
InputBoxView readInputBox(const ShownInputBox& box);
// A person's click into the field, all of its text selected and replaced by the text typed.
void typeIntoField(const ShownInputBox& box, std::size_t field, const std::string& text);
// A key pressed in the box, where the focus is; a click on one of its buttons, by its text.
void pressInInputBox(const ShownInputBox& box, KeyCode key);
void clickInputBoxButton(const ShownInputBox& box, const std::string& button);
bool inputBoxIsOpen(const ShownInputBox& box);
// What a screen reader reads of a field of the box: its label is the field's name.
Accessible accessibleOfField(const ShownInputBox& box, std::size_t field);
// Whether a screen reader can read the window while a box is open over it: not in a browser,
// where a modal dialog takes the rest of the page out of the accessibility tree until it closes.
bool windowReadableUnderBox();
// Whether a key-down handler that takes a key keeps its character out of a text box: not in a
// browser, where the text box has typed it before the program's handler runs.
bool keyDownHandlerKeepsCharactersFromTextBox();

// The control's pixels as the screen shows them.
Bitmap grab(const Control& control);

// The control of the active window that has the keyboard focus; none when no window is active.
const Control* focusedControl(const Form& window);

} // namespace tk::testing
