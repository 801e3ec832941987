#pragma once

#include "NativeControl.h"

#include <vector>

namespace tk {

// A form's images are no windows of their own: the form paints them in its client area, the
// first made at the bottom, beneath its child windows, and takes the clicks on them.

// Fills the area of the form's client area with its background and paints the images that lie
// in it.
void paintFormArea(HDC dc, const NativeControl& form, const RECT& area);

// Has the form paint the image's area anew, once it shows: a form that is shown paints all of
// itself.
void repaintPicture(const NativeControl& image);

// A press and a release of the left button, both on the same image, click it. Returns whether
// the message was such a press or release.
bool handlePictureClick(NativeControl& form, UINT message, LPARAM lParam);

// The form's images, the topmost first.
std::vector<const NativeControl*> picturesOf(const NativeControl& form);

// The topmost shown image at a point of the form's client area, or null.
const NativeControl* pictureAt(const NativeControl& form, POINT at);

} // namespace tk
