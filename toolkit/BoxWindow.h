#pragma once

#include "Boxes.h"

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

} // namespace tk
