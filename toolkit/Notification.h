#pragma once

#include "Control.h"

#include <string>

namespace tk {

class Form;

// News for a screen reader that no control of the window shows as it changes, told at once,
// whatever control has the focus. It is never on the screen and never takes the focus; every
// form has one (Form::announce).
//
// On Qt 6.4 a screen reader (Orca 43) reads no new name or description of a control: the
// accessibility bridge's change events do not carry the text. What it does read at once is a
// notification that comes up, with its description; so each announcement is the notification
// coming up again with the news as its description.
class Notification : public Control {
public:
    explicit Notification(Form& owner);

    // Nothing is told for empty news; the same news again is told again.
    void announce(const std::string& news);
};

} // namespace tk
