#include "PictureChildren.h"

#include "Form.h"
#include "FormPictures.h"

#include <algorithm>

namespace tk {

namespace {

long childWindowCount(HWND form) {
    long count = 0;
    for (HWND child = GetWindow(form, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        ++count;
    }
    return count;
}

} // namespace

long accessibleChildOf(const NativeControl& image) {
    const NativeControl& form = image.form->native();
    const auto pictures = picturesOf(form);
    const auto at = std::find(pictures.begin(), pictures.end(), &image);
    return childWindowCount(form.hwnd) + 1 + static_cast<long>(at - pictures.begin());
}

const NativeControl* pictureOfChild(const NativeControl& form, long child) {
    const auto pictures = picturesOf(form);
    const long index = child - childWindowCount(form.hwnd) - 1;
    return index >= 0 && index < static_cast<long>(pictures.size())
               ? pictures[static_cast<std::size_t>(index)]
               : nullptr;
}

long accessibleChildCount(const NativeControl& form) {
    return childWindowCount(form.hwnd) + static_cast<long>(picturesOf(form).size());
}

long pictureChildAt(const NativeControl& form, POINT at) {
    const NativeControl* const image = pictureAt(form, at);
    return image != nullptr ? accessibleChildOf(*image) : CHILDID_SELF;
}

} // namespace tk
