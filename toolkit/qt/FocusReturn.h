#pragma once

#include <QPointer>
#include <QWidget>

namespace tk {

// Remembers the control that has the keyboard focus and gives the focus back to it, in its
// activated window, when it goes out of scope: a player who closes a box with the keyboard
// goes on typing where they were.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> control_;
};

} // namespace tk
