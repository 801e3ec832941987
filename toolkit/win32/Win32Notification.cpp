#include "Notification.h"

#include "Form.h"
#include "NativeControl.h"
#include "PictureChildren.h"

namespace tk {

// No window: a screen reader finds it as a hidden child of its form's object (PictureChildren.h).
Notification::Notification(Form& owner) {
    auto native = std::make_unique<NativeControl>(ControlKind::Notification, *this, &owner);
    native->visible = false;
    owner.native().notification = native.get();
    attach(std::move(native));
}

// A screen reader reads an alert the moment it is told of one, the same news again too.
void Notification::tellScreenReader(const std::string& /*news*/) {
    NotifyWinEvent(EVENT_SYSTEM_ALERT, windowOf(native()), OBJID_CLIENT,
                   accessibleChildOf(native()));
}

} // namespace tk
