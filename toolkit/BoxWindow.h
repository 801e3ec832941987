#pragma once

#include "Boxes.h"
#include "InputBox.h"

#include <functional>

#include <string>

// What each backend does for the boxes of Boxes.h, which are the same on every platform above
// it: show one modal box, owned by the main window, until it is closed.
// What else a backend upholds: BACKENDS.md.
namespace tk {

// The text's line breaks are '\n' already, an error's full stop is added. While the box is open
// the backend hands it to boxObserver(), when there is one.
void showBoxWindow(BoxIcon icon, const std::string& text, const std::string& description);

// The test's observer of every box (setBoxObserver).
const BoxObserver& boxObserver();

// Hands a box that is open on the screen, as the backend read it, to the test's observer, when
// there is one, and closes it (as its button, or Abbrechen, would) if the observer left it open.
// Returns whether an observer saw it.
bool letObserverSee(const ShownBox& box, const std::function<bool()>& isOpen,
                    const std::function<void()>& close);
bool letObserverSee(const ShownInputBox& box, const std::function<bool()>& isOpen,
                    const std::function<void()>& cancel);

} // namespace tk
