#pragma once

#include "NativeControl.h"

namespace tk {

// A screen reader finds a form's images and its notification, which have no window, as children
// of the form's object: after the form's child windows (the platform's children, 1 to their
// count), the topmost image first, the notification last.

// The child id of an image or the notification in its form's object.
long accessibleChildOf(const NativeControl& native);

// The form's image or notification with that child id, or null for the form itself, a child
// window or no child.
const NativeControl* pictureOfChild(const NativeControl& form, long child);

// The number of children of the form's object: its child windows, its images and its
// notification.
long accessibleChildCount(const NativeControl& form);

// The child id of the topmost shown image at a point of the form's client area; 0 for none.
long pictureChildAt(const NativeControl& form, POINT at);

} // namespace tk
