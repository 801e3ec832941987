#pragma once

#include "NativeControl.h"

namespace tk {

// A screen reader finds a form's images, which have no window, as children of the form's object:
// after the form's child windows (the platform's children, 1 to their count), the topmost image
// first.

// The child id of an image in its form's object.
long accessibleChildOf(const NativeControl& image);

// The form's image with that child id, or null for the form itself, a child window or no child.
const NativeControl* pictureOfChild(const NativeControl& form, long child);

// The number of children of the form's object: its child windows and its images.
long accessibleChildCount(const NativeControl& form);

// The child id of the topmost shown image at a point of the form's client area; 0 for none.
long pictureChildAt(const NativeControl& form, POINT at);

} // namespace tk
