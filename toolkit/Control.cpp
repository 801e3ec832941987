/*
 * Sets a control's screen-reader texts, handing a text to the backend only when it differs from
 * the one the control already has.
 */
#include "Control.h"

namespace tk {

void Control::setAccessibleName(const std::string& name) {
    if (accessibleName() != name) {
        applyAccessibleName(name);
    }
}

void Control::setAccessibleDescription(const std::string& description) {
    if (accessibleDescription() != description) {
        applyAccessibleDescription(description);
    }
}

} // namespace tk
