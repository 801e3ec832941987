/*
 * Shows a message box on the page and blocks until it is closed, after first letting an observer
 * see the box, test whether it is open and close it.
 */
#include "BoxWindow.h"

#include "ApplicationTitle.h"
#include "NativeBox.h"
#include "WebCalls.h"

namespace tk {

void showBoxWindow(BoxIcon icon, const std::string& text, const std::string& description) {
    const std::string title = applicationTitle();
    const int box = tk_open_box(icon == BoxIcon::Error ? PageBoxIcon::Error : PageBoxIcon::None,
                                title.c_str(), text.c_str(), description.c_str());
    NativeBox native{box};
    letObserverSee(
        ShownBox{description, native}, [box] { return tk_box_is_open(box) != 0; },
        [box] { tk_close_box(box); });
    // Waits (Asyncify) until the page reports this box closed, whether the player or the closer
    // above shut it.
    tk_wait_box_closed(box);
}

} // namespace tk
