#pragma once

#include "Control.h"
#include "Events.h"

#include <string>

// Each backend defines the button's platform side (BACKENDS.md).
namespace tk {

class Form;

// A push button. Space clicks it, and so does Enter with no Shift, Ctrl or Alt held; the arrow
// keys move the focus to the next (right, down) or previous (left, up) control.
class Button : public Control {
public:
    explicit Button(Form& owner);

    void setText(const std::string& text);
    std::string text() const;

    // What a click does: runs onClick.
    void click();

    NotifyEvent onClick;
    KeyDownEvent onKeyDown;
};

} // namespace tk
