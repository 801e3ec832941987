#pragma once

#include "Control.h"

#include <string>

// Each backend defines the notification's platform side (BACKENDS.md).
namespace tk {

class Form;

// News for a screen reader that no control of the window shows as it changes, told at once,
// whatever control has the focus. It is never on the screen and never takes the focus; every
// form has one (Form::announce).
class Notification : public Control {
public:
    explicit Notification(Form& owner);

    // Nothing is told for empty news; the same news again is told again.
    void announce(const std::string& news);

private:
    // Has the platform tell a screen reader the news, which is the description already; each
    // backend defines it.
    void tellScreenReader(const std::string& news);
};

} // namespace tk
