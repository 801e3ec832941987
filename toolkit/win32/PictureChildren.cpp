#include "PictureChildren.h"

#include "Form.h"
#include "FormPictures.h"

#include <algorithm>

namespace tk {

namespace {

// Every child window of a form is one of its controls' or its notification's; counted from them,
// as asking the window for each child costs a trip to the window server under wine.
long childWindowCount(const NativeControl& form) {
    const Form& owner = static_cast<const Form&>(*form.control);
    long count = owner.notification().native().hwnd != nullptr ? 1 : 0;
    for (const auto& control : owner.controls()) {
        count += control->native().hwnd != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace

long accessibleChildOf(const NativeControl& image) {
    const NativeControl& form = image.form->native();
    const auto pictures = picturesOf(form);
    const auto at = std::find(pictures.begin(), pictures.end(), &image);
    return childWindowCount(form) + 1 + static_cast<long>(at - pictures.begin());
}

const NativeControl* pictureOfChild(const NativeControl& form, long child) {
    const auto pictures = picturesOf(form);
    const long index = child - childWindowCount(form) - 1;
    return index >= 0 && index < static_cast<long>(pictures.size())
               ? pictures[static_cast<std::size_t>(index)]
               : nullptr;
}

long accessibleChildCount(const NativeControl& form) {
    return childWindowCount(form) + static_cast<long>(picturesOf(form).size());
}

long pictureChildAt(const NativeControl& form, POINT at) {
    const NativeControl* const image = pictureAt(form, at);
    return image != nullptr ? accessibleChildOf(*image) : CHILDID_SELF;
}

} // namespace tk
