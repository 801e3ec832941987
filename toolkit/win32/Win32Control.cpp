#include "AccessibleControl.h"
#include "ChildWindow.h"
#include "Form.h"
#include "FormPictures.h"
#include "NativeControl.h"
#include "PictureChildren.h"
#include "Platform.h"
#include "WideText.h"

#include <utility>

namespace tk {

NativeControl* nativeOf(HWND hwnd) {
    return hwnd == nullptr
               ? nullptr
               : reinterpret_cast<NativeControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

HWND windowOf(const NativeControl& native) {
    return native.hwnd != nullptr ? native.hwnd : native.form->native().hwnd;
}

RECT areaOf(const NativeControl& native) {
    if (native.hwnd != nullptr) {
        RECT client{};
        GetClientRect(native.hwnd, &client);
        return client;
    }
    const UINT dpi = native.form->native().dpi;
    const Rect& area = native.bounds;
    const int left = scaled(area.left, dpi);
    const int top = scaled(area.top, dpi);
    return {left, top, left + scaled(area.width, dpi), top + scaled(area.height, dpi)};
}

namespace {

// What a screen reader is told of a change to the control: on its own window, or as a child of
// its form's object.
void notifyScreenReader(DWORD event, const NativeControl& native) {
    if (native.hwnd != nullptr) {
        NotifyWinEvent(event, native.hwnd, OBJID_CLIENT, CHILDID_SELF);
    } else {
        NotifyWinEvent(event, windowOf(native), OBJID_CLIENT, accessibleChildOf(native));
    }
}

} // namespace

Control::Control() = default;

// A form's controls go first (the form's destructor), so each window is destroyed here by the
// control that made it, never twice. The window forgets the control before it goes, so that
// nothing it is still sent during its end reaches a control that is gone.
Control::~Control() {
    if (native_ == nullptr) {
        return;
    }
    if (native_->accessible != nullptr) {
        native_->accessible->detach();
        native_->accessible = nullptr;
    }
    if (native_->form != nullptr && native_->form != this) {
        NativeControl& form = native_->form->native();
        if (form.focus == this) {
            form.focus = nullptr;
        }
        if (form.pictureClick.pressedOn(this)) {
            form.pictureClick.cancel();
        }
        if (form.notification == native_.get()) {
            form.notification = nullptr;
        }
    }
    if (native_->hwnd != nullptr) {
        SetWindowLongPtrW(native_->hwnd, GWLP_USERDATA, 0);
        DestroyWindow(native_->hwnd);
    } else if (native_->visible) {
        repaintPicture(*native_);
    }
    if (native_->brush != nullptr) {
        DeleteObject(native_->brush);
    }
    if (native_->font != nullptr) {
        DeleteObject(native_->font);
    }
}

void Control::attach(std::unique_ptr<NativeControl> native) {
    native_ = std::move(native);
}

void Control::setBounds(int left, int top, int width, int height) {
    if (native_->kind == ControlKind::Form) {
        static_cast<Form*>(this)->setInitialPosition(left, top);
        static_cast<Form*>(this)->setClientSize(width, height);
        return;
    }
    if (native_->hwnd == nullptr) {
        repaintPicture(*native_);
        native_->bounds = {left, top, width, height};
        repaintPicture(*native_);
        return;
    }
    native_->bounds = {left, top, width, height};
    placeChild(*native_);
}

Rect Control::bounds() const {
    if (native_->kind == ControlKind::Form) {
        const auto* form = static_cast<const Form*>(this);
        const Point at = form->position();
        const Size size = form->clientSize();
        return {at.x, at.y, size.width, size.height};
    }
    return native_->bounds;
}

void Control::setVisible(bool visible) {
    if (native_->kind == ControlKind::Form) {
        if (visible) {
            static_cast<Form*>(this)->show();
        } else {
            ShowWindow(native_->hwnd, SW_HIDE);
        }
        native_->visible = visible;
        return;
    }
    if (native_->hwnd == nullptr) {
        if (native_->visible != visible) {
            native_->visible = visible;
            repaintPicture(*native_);
            notifyScreenReader(visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, *native_);
        }
        return;
    }
    native_->visible = visible;
    ShowWindow(native_->hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

// A form counts as shown only while its window is; a control as long as it is not hidden
// itself, even before its form is shown.
bool Control::visible() const {
    if (native_->kind == ControlKind::Form) {
        return IsWindowVisible(native_->hwnd) != FALSE;
    }
    return native_->visible;
}

void Control::setFocusable(bool focusable) {
    if (native_->kind == ControlKind::Button || native_->kind == ControlKind::Memo) {
        native_->focusable = focusable;
        const LONG_PTR style = GetWindowLongPtrW(native_->hwnd, GWL_STYLE);
        SetWindowLongPtrW(native_->hwnd, GWL_STYLE,
                          focusable ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}

bool Control::focusable() const {
    return native_->focusable && native_->hwnd != nullptr &&
           IsWindowEnabled(native_->hwnd) != FALSE;
}

bool Control::hasFocus() const {
    return native_->hwnd != nullptr && GetFocus() == native_->hwnd;
}

// The form remembers the control, and gives it the focus whenever its window is activated; a
// hidden window's control gets it when the window is shown. A control without a window of its
// own takes no focus.
void Control::setFocus() {
    if (native_->kind == ControlKind::Form) {
        SetFocus(native_->hwnd);
        return;
    }
    if (native_->hwnd == nullptr) {
        return;
    }
    native_->form->native().focus = this;
    if (IsWindowVisible(hwndOf(*native_->form)) != FALSE) {
        SetFocus(native_->hwnd);
    }
}

void Control::applyAccessibleName(const std::string& name) {
    native_->accessibleName = name;
    notifyScreenReader(EVENT_OBJECT_NAMECHANGE, *native_);
}

void Control::applyAccessibleDescription(const std::string& description) {
    native_->accessibleDescription = description;
    notifyScreenReader(EVENT_OBJECT_DESCRIPTIONCHANGE, *native_);
}

std::string Control::accessibleName() const {
    return native_->accessibleName;
}

std::string Control::accessibleDescription() const {
    return native_->accessibleDescription;
}

} // namespace tk
