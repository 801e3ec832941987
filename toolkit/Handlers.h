#pragma once

#include "Boxes.h"

#include <exception>
#include <utility>

// Every backend runs every handler through runHandler (BACKENDS.md).
namespace tk {

// The toolkit's boundary around every event handler of the window code: an exception that
// leaves the handler ends it and is shown in the error box, and the message loop goes on. No
// exception ever reaches the platform, which cannot unwind through its message loop. Returns
// whether the handler ran to its end.
template <typename Handler> bool runHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        showErrorBox(error);
    } catch (...) {
        showErrorBox("Unbekannter Fehler");
    }
    return false;
}

} // namespace tk
