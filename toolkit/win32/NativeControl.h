#pragma once

#include "Color.h"
#include "Control.h"
#include "Geometry.h"
#include "PictureClick.h"

#include <windows.h>

#include <string>

namespace tk {

class Form;
class AccessibleControl;

enum class ControlKind { Form, Button, Memo, Image, Notification };

// On Windows a control is a window: a top-level one for a form, a child of the form's window for
// the others, except an image, which the form paints in its own client area beneath the child
// windows (FormPictures.h), and the notification, which only a screen reader finds
// (PictureChildren.h). The toolkit control owns its window. Places and sizes are kept in the
// layout's pixels (at 96 dots per inch) and scaled to the window's DPI only where they meet the
// window.
struct NativeControl {
    NativeControl(ControlKind controlKind, Control& owner, Form* ownerForm)
        : kind(controlKind)
        , control(&owner)
        , form(ownerForm) {}
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    ControlKind kind;
    Control* control;
    // The form the control lies on; for a form, the form itself.
    Form* form;
    HWND hwnd = nullptr;
    // The window procedure of a standard control's own class, which a subclassed one calls on.
    WNDPROC classProcedure = nullptr;

    Rect bounds;
    bool visible = true;
    bool focusable = false;
    std::string accessibleName;
    std::string accessibleDescription;
    AccessibleControl* accessible = nullptr;

    // A key-down that the handler or the control took: the character it makes is dropped too.
    bool dropNextCharacter = false;

    // A memo's background.
    Color color = White;
    HBRUSH brush = nullptr;

    // A form: its window's dots per inch, font, focused control, the click on its images under way,
    // its notification while it has one, and client size.
    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    HFONT font = nullptr;
    Control* focus = nullptr;
    PictureClick pictureClick;
    const NativeControl* notification = nullptr;
    Size clientSize;
    bool sized = false;
    Point position;
    bool positioned = false;
    // Until the window is first shown its place and size are only noted, and the frame is set
    // once, at their last values, when it shows.
    bool framePlaced = false;
    // With auto-size the frame keeps the size that holds the client area: the person cannot
    // resize it.
    bool fixedSize = false;
    SIZE frame{0, 0};
};

inline HWND hwndOf(const Control& control) {
    return control.native().hwnd;
}

// The window a control shows in: its own, or its form's for an image or the notification.
HWND windowOf(const NativeControl& native);

// Where the control lies in the client area of windowOf, at that window's DPI.
RECT areaOf(const NativeControl& native);

// The toolkit control behind one of its windows; null for any other window.
NativeControl* nativeOf(HWND hwnd);

} // namespace tk
