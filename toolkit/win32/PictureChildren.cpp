/*
 * Maps a form's windowless children, its images in picturesOf's order and then its notification if
 * it has one, to child ids of the form's accessible object, numbered after its child windows. The
 * windowless list and the window count are rebuilt on every call, so an id holds only while the
 * form's controls stay as they are. With 2 child windows, images A and B and a notification, A is
 * 3, B is 4, the notification 5, and the count is 5.
 */
#include "PictureChildren.h"

#include "Form.h"
#include "FormPictures.h"

#include <algorithm>

namespace tk {

namespace {

const Form& formOf(const NativeControl& form) {
    return static_cast<const Form&>(*form.control);
}

// Every child window of a form is one of its controls'; counted from them, as asking the window
// for each child costs a trip to the window server under wine.
long childWindowCount(const NativeControl& form) {
    // Only controls with a window count; images and the notification have none.
    long count = 0;
    for (const auto& control : formOf(form).controls()) {
        count += control->native().hwnd != nullptr ? 1 : 0;
    }
    return count;
}

std::vector<const NativeControl*> windowlessChildrenOf(const NativeControl& form) {
    std::vector<const NativeControl*> children = picturesOf(form);
    if (form.notification != nullptr) {
        children.push_back(form.notification);
    }
    return children;
}

} // namespace

long accessibleChildOf(const NativeControl& native) {
    const NativeControl& form = native.form->native();
    const auto children = windowlessChildrenOf(form);
    const auto at = std::find(children.begin(), children.end(), &native);
    // The 1 skips past the last window id: with 3 windows, the second windowless child gives 3 + 1
    // + 1 = 5.
    return childWindowCount(form) + 1 + static_cast<long>(at - children.begin());
}

const NativeControl* pictureOfChild(const NativeControl& form, long child) {
    const auto children = windowlessChildrenOf(form);
    // Ids from 1 to the window count give a negative index and so null; with 3 windows, child 5
    // gives index 1.
    const long index = child - childWindowCount(form) - 1;
    return index >= 0 && index < static_cast<long>(children.size())
               ? children[static_cast<std::size_t>(index)]
               : nullptr;
}

long accessibleChildCount(const NativeControl& form) {
    return childWindowCount(form) + static_cast<long>(windowlessChildrenOf(form).size());
}

long pictureChildAt(const NativeControl& form, POINT at) {
    const NativeControl* const image = pictureAt(form, at);
    // 0 is CHILDID_SELF, the form's object itself.
    return image != nullptr ? accessibleChildOf(*image) : CHILDID_SELF;
}

} // namespace tk
