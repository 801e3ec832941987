#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Each backend defines showInputBox and calls its observer (BACKENDS.md).
namespace tk {

// One labelled text field of an input box. Texts are UTF-8.
struct InputField {
    std::string label;
    std::string value;
};

// Why the values cannot be taken: the text the box shows, and the field it is about, which gets
// the focus back.
struct InputRefusal {
    std::size_t field = 0;
    std::string text;
};

// Decides on the values when OK is pressed: a refusal keeps the box open, none takes them.
using InputCheck =
    std::function<std::optional<InputRefusal>(const std::vector<std::string>& values)>;

// A modal box owned by the main window: the title, one labelled text field for each field, in
// that order, with its first value, and the buttons "OK" and "Abbrechen". Enter presses OK,
// Escape Abbrechen. On OK the check decides: a refusal is shown in the box, which a screen
// reader reads at once, and the box stays open. Returns the values taken, or none when the box
// was cancelled. The focus is back where it was when the box closes.
std::optional<std::vector<std::string>> showInputBox(const std::string& title,
                                                     const std::vector<InputField>& fields,
                                                     const InputCheck& check = {});

// The platform's own box behind a shown input box; each backend defines it.
struct NativeInputBox;

// The input box as a test first sees it, just after it came up; the test driver reads it again
// and acts on it through the native box.
struct ShownInputBox {
    std::string title;
    std::vector<InputField> fields;
    NativeInputBox& box;
};

// A test's view of every input box: called while the real modal box is open, inside its own
// event loop. The observer may type, press OK or Abbrechen; if it leaves the box open, the box is
// cancelled as soon as the observer returns. Returns the observer it replaces.
using InputBoxObserver = std::function<void(const ShownInputBox&)>;
InputBoxObserver setInputBoxObserver(InputBoxObserver observer);
const InputBoxObserver& inputBoxObserver();

} // namespace tk
