#pragma once

#include <memory>

// A helper of the desktop backends' boxes, declared once for Qt's and Windows'. The page needs
// none: its boxes give the focus back in the page's own calls (toolkit/web/js/boxes.js).
namespace tk {

// Remembers the control that has the keyboard focus and gives the focus back to it, in its
// activated window, when it goes out of scope: a player who closes a box with the keyboard
// goes on typing where they were. What it remembers is the platform's own: each backend
// defines it.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    struct Focused;
    std::unique_ptr<Focused> focused_;
};

} // namespace tk
