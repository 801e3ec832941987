/*
 * Answers screen readers for the toolkit's windows with an IAccessible that wraps the platform's
 * standard object for a window's client area. Most questions are passed to that standard object;
 * for the control itself the object overlays the name, description, role and focusability that a
 * Source callback gives. A form's object also answers for its windowless images as numbered
 * children, through pictureOfChild and accessibleChildCount. answerGetObject makes the object on
 * the first WM_GETOBJECT and keeps it in the NativeControl; detach drops the source, the form and
 * the standard object, after which each passed-on question gets CO_E_OBJNOTCONNECTED.
 */
#include "AccessibleControl.h"

#include "AccessibilityLibraries.h"
#include "Form.h"
#include "PictureChildren.h"
#include "WideText.h"

#include <utility>

// The interfaces are named by __uuidof: mingw-w64's import library for oleacc has a symbol
// IID_IAccessible that is no interface id at all. An object exists only once the accessibility
// libraries are loaded (create), so every object calls them freely.
namespace tk {

namespace {

// CHILDID_SELF (0) in a VT_I4 means the object itself; any other variant names a child.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The text becomes UTF-16 in a BSTR from the loaded oleaut32 function, which the caller frees by
// COM's rules; a failed allocation gives E_OUTOFMEMORY.
HRESULT textAnswer(const std::string& text, BSTR* answer) {
    if (answer == nullptr) {
        return E_INVALIDARG;
    }
    const std::wstring wide = toWide(text);
    *answer =
        accessibilityLibraries()->sysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
}

// A text that a control without a window has not been given is none.
HRESULT optionalTextAnswer(const std::string& text, BSTR* answer) {
    if (!text.empty()) {
        return textAnswer(text, answer);
    }
    // An empty text is answered with S_FALSE and a null BSTR, COM's way of saying the property is
    // absent.
    if (answer == nullptr) {
        return E_INVALIDARG;
    }
    *answer = nullptr;
    return S_FALSE;
}

// Each kind of control says what it is, whatever the platform's object for its window class
// says (wine's has no push button, and calls a top-level window's client area a client).
long roleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form:
        return ROLE_SYSTEM_WINDOW;
    case ControlKind::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
    case ControlKind::Memo:
        return ROLE_SYSTEM_TEXT;
    case ControlKind::Image:
        return ROLE_SYSTEM_GRAPHIC;
    // Windows has no role of a notification: news that comes up at once is an alert.
    case ControlKind::Notification:
        return ROLE_SYSTEM_ALERT;
    }
    // A role of 0 lets get_accRole's overlay fall back to the standard object's answer.
    return 0;
}

// A form without a name of its own is called by its caption.
AccessibleTexts textsOf(const NativeControl& native) {
    AccessibleTexts texts{native.accessibleName, native.accessibleDescription};
    if (texts.name.empty() && native.kind == ControlKind::Form) {
        // Relies on a control of kind Form being a Form.
        texts.name = static_cast<const Form*>(native.control)->caption();
    }
    texts.role = roleOf(native.kind);
    // A form's focusability is not overlaid here; the standard object's state stands for it.
    if (native.kind != ControlKind::Form) {
        // Focusable only when it is both allowed and shown, so a hidden button gives 0.
        texts.focusable = native.control->focusable() && native.visible ? 1 : 0;
    }
    return texts;
}

} // namespace

AccessibleControl::AccessibleControl(HWND hwnd, IAccessible* standard, Source source,
                                     const NativeControl* form)
    : source_(std::move(source))
    , hwnd_(hwnd)
    , standard_(standard)
    , form_(form) {}

// Null when the libraries could not be loaded or the standard object could not be made;
// answerGetObject then returns false.
AccessibleControl* AccessibleControl::create(HWND hwnd, Source source, const NativeControl* form) {
    const AccessibilityLibraries* libraries = accessibilityLibraries();
    IAccessible* standard = nullptr;
    if (libraries == nullptr ||
        FAILED(libraries->createStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                    reinterpret_cast<void**>(&standard)))) {
        return nullptr;
    }
    // The standard object's reference now belongs to this object, given up in detach or the
    // destructor.
    return new AccessibleControl(hwnd, standard, std::move(source), form);
}

AccessibleControl::~AccessibleControl() {
    if (standard_ != nullptr) {
        standard_->Release();
    }
}

// Cuts every link to the control, so a screen reader still holding the object gets no answers from
// a control that is gone, then gives up one reference; the object is deleted once the last client
// has released it.
void AccessibleControl::detach() {
    source_ = nullptr;
    form_ = nullptr;
    standard_->Release();
    standard_ = nullptr;
    Release();
}

bool AccessibleControl::overlays(const VARIANT& child, AccessibleTexts& texts) const {
    // Only the object itself is overlaid, and only while a source is attached.
    if (!source_ || !isSelf(child)) {
        return false;
    }
    texts = source_();
    return true;
}

const NativeControl* AccessibleControl::pictureOf(const VARIANT& child) const {
    // Children are numbered from 1, and only a form's object has images among them; pictureOfChild
    // decides whether a number is one.
    if (form_ == nullptr || child.vt != VT_I4 || child.lVal <= 0) {
        return nullptr;
    }
    return pictureOfChild(*form_, child.lVal);
}

template <typename Question> HRESULT AccessibleControl::standardAnswer(Question question) const {
    // Every question this object does not answer itself comes here.
    return standard_ != nullptr ? question(*standard_) : CO_E_OBJNOTCONNECTED;
}

// IOleWindow is this object's too: both interfaces answer every query alike.
HRESULT AccessibleControl::QueryInterface(REFIID riid, void** object) {
    // A null out-pointer is refused before anything is handed out.
    if (object == nullptr) {
        return E_POINTER;
    }
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) ||
        riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
    } else if (riid == __uuidof(IOleWindow)) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        // A client without the list of children (IEnumVARIANT) asks for each child in turn.
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Each interface handed out carries a reference that the caller releases.
    AddRef();
    return S_OK;
}

ULONG AccessibleControl::AddRef() {
    return ++references_;
}

ULONG AccessibleControl::Release() {
    // The object deletes itself on the last release, so no member may be touched after a zero is
    // returned.
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT AccessibleControl::GetTypeInfoCount(UINT* count) {
    return standardAnswer([&](IAccessible& standard) { return standard.GetTypeInfoCount(count); });
}
HRESULT AccessibleControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return standardAnswer(
        [&](IAccessible& standard) { return standard.GetTypeInfo(index, locale, info); });
}
HRESULT AccessibleControl::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                         DISPID* ids) {
    return standardAnswer([&](IAccessible& standard) {
        return standard.GetIDsOfNames(riid, names, count, locale, ids);
    });
}
// A call by name reaches this object's own methods, through the interface's description.
HRESULT AccessibleControl::Invoke(DISPID id, REFIID /*riid*/, LCID locale, WORD flags,
                                  DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                  UINT* argumentError) {
    ITypeInfo* info = nullptr;
    // The type information comes from the standard object, so after detach this fails and Invoke
    // returns that failure.
    const HRESULT found = GetTypeInfo(0, locale, &info);
    if (FAILED(found)) {
        return found;
    }
    // Invoking on this object rather than on the standard one lets a call by name see this
    // object's overlays and images.
    const HRESULT answer = info->Invoke(static_cast<IAccessible*>(this), id, flags, parameters,
                                        result, exception, argumentError);
    info->Release();
    return answer;
}

HRESULT AccessibleControl::get_accParent(IDispatch** parent) {
    return standardAnswer([&](IAccessible& standard) { return standard.get_accParent(parent); });
}
HRESULT AccessibleControl::get_accChildCount(long* count) {
    // On a form the count is accessibleChildCount's, so that it matches the child numbers the
    // image questions take.
    if (form_ != nullptr) {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = accessibleChildCount(*form_);
        return S_OK;
    }
    return standardAnswer([&](IAccessible& standard) { return standard.get_accChildCount(count); });
}
// A control without a window is a child without an object of its own: the form's object
// answers for it.
HRESULT AccessibleControl::get_accChild(VARIANT child, IDispatch** object) {
    if (pictureOf(child) != nullptr) {
        if (object == nullptr) {
            return E_POINTER;
        }
        *object = nullptr;
        // S_FALSE with a null object says the child has no object of its own; the client then asks
        // this object about it by its number.
        return S_FALSE;
    }
    return standardAnswer(
        [&](IAccessible& standard) { return standard.get_accChild(child, object); });
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
    if (const NativeControl* picture = pictureOf(child)) {
        // An image without a name answers S_FALSE, through optionalTextAnswer.
        return optionalTextAnswer(picture->accessibleName, name);
    }
    AccessibleTexts texts;
    // An empty overlaid name leaves the standard object's answer, such as a window's text, in
    // place.
    if (overlays(child, texts) && !texts.name.empty()) {
        return textAnswer(texts.name, name);
    }
    return standardAnswer([&](IAccessible& standard) { return standard.get_accName(child, name); });
}

HRESULT AccessibleControl::get_accValue(VARIANT child, BSTR* value) {
    if (pictureOf(child) != nullptr) {
        // Images have no value: an empty text gives S_FALSE and a null BSTR.
        return optionalTextAnswer({}, value);
    }
    return standardAnswer(
        [&](IAccessible& standard) { return standard.get_accValue(child, value); });
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    if (const NativeControl* picture = pictureOf(child)) {
        return optionalTextAnswer(picture->accessibleDescription, description);
    }
    AccessibleTexts texts;
    if (overlays(child, texts) && !texts.description.empty()) {
        return textAnswer(texts.description, description);
    }
    return standardAnswer(
        [&](IAccessible& standard) { return standard.get_accDescription(child, description); });
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    AccessibleTexts texts;
    // An image's role is the one roleOf gives its kind, through textsOf.
    if (const NativeControl* picture = pictureOf(child); picture != nullptr && role != nullptr) {
        role->vt = VT_I4;
        role->lVal = textsOf(*picture).role;
        return S_OK;
    }
    // Role 0 means no kind matched, and the standard object's role stands.
    if (overlays(child, texts) && texts.role != 0 && role != nullptr) {
        role->vt = VT_I4;
        role->lVal = texts.role;
        return S_OK;
    }
    return standardAnswer([&](IAccessible& standard) { return standard.get_accRole(child, role); });
}

// A control that cannot take the focus (hidden, or told not to) says so, whatever its kind.
HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
    if (const NativeControl* picture = pictureOf(child); picture != nullptr && state != nullptr) {
        // An image shows only while it is visible and the form's window is too; a shown image's
        // state is 0, as it offers no focus.
        const bool shown = picture->visible && IsWindowVisible(hwnd_) != FALSE;
        state->vt = VT_I4;
        state->lVal = shown ? 0 : STATE_SYSTEM_INVISIBLE;
        return S_OK;
    }
    const HRESULT answer =
        standardAnswer([&](IAccessible& standard) { return standard.get_accState(child, state); });
    AccessibleTexts texts;
    // A negative focusable leaves the standard state as it is.
    if (SUCCEEDED(answer) && state != nullptr && state->vt == VT_I4 && overlays(child, texts) &&
        texts.focusable >= 0) {
        // A hidden button, whose focusable is 0, thus loses STATE_SYSTEM_FOCUSABLE whatever its
        // window reported.
        state->lVal = texts.focusable != 0 ? state->lVal | STATE_SYSTEM_FOCUSABLE
                                           : state->lVal & ~STATE_SYSTEM_FOCUSABLE;
    }
    return answer;
}
HRESULT AccessibleControl::get_accHelp(VARIANT child, BSTR* help) {
    if (pictureOf(child) != nullptr) {
        // Images have no help, shortcut or default action; each of these answers S_FALSE.
        return optionalTextAnswer({}, help);
    }
    return standardAnswer([&](IAccessible& standard) { return standard.get_accHelp(child, help); });
}
HRESULT AccessibleControl::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return standardAnswer(
        [&](IAccessible& standard) { return standard.get_accHelpTopic(file, child, topic); });
}
HRESULT AccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (pictureOf(child) != nullptr) {
        return optionalTextAnswer({}, shortcut);
    }
    return standardAnswer(
        [&](IAccessible& standard) { return standard.get_accKeyboardShortcut(child, shortcut); });
}
HRESULT AccessibleControl::get_accFocus(VARIANT* child) {
    return standardAnswer([&](IAccessible& standard) { return standard.get_accFocus(child); });
}
HRESULT AccessibleControl::get_accSelection(VARIANT* children) {
    return standardAnswer(
        [&](IAccessible& standard) { return standard.get_accSelection(children); });
}
HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (pictureOf(child) != nullptr) {
        return optionalTextAnswer({}, action);
    }
    return standardAnswer(
        [&](IAccessible& standard) { return standard.get_accDefaultAction(child, action); });
}
HRESULT AccessibleControl::accSelect(long flags, VARIANT child) {
    return standardAnswer([&](IAccessible& standard) { return standard.accSelect(flags, child); });
}
HRESULT AccessibleControl::accLocation(long* left, long* top, long* width, long* height,
                                       VARIANT child) {
    if (const NativeControl* picture = pictureOf(child)) {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
            return E_POINTER;
        }
        // The image's rectangle is taken as relative to the form's window; MapWindowPoints moves
        // its two corners to the screen, so left 10 and right 50 give a width of 40.
        RECT area = areaOf(*picture);
        MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&area), 2);
        *left = area.left;
        *top = area.top;
        *width = area.right - area.left;
        *height = area.bottom - area.top;
        return S_OK;
    }
    return standardAnswer([&](IAccessible& standard) {
        return standard.accLocation(left, top, width, height, child);
    });
}
// From a control without a window the next and the previous child are those beside it in the
// form's list, whose last child is the notification.
HRESULT AccessibleControl::accNavigate(long direction, VARIANT start, VARIANT* end) {
    const bool fromPicture = pictureOf(start) != nullptr;
    // The standard object knows only windows, so asking a form for its last child is answered here
    // when that child is an image.
    const bool toLastPicture = form_ != nullptr && isSelf(start) && direction == NAVDIR_LASTCHILD &&
                               pictureOfChild(*form_, accessibleChildCount(*form_)) != nullptr;
    if (!fromPicture && !toLastPicture) {
        return standardAnswer(
            [&](IAccessible& standard) { return standard.accNavigate(direction, start, end); });
    }
    if (end == nullptr) {
        return E_POINTER;
    }
    long next = 0;
    if (toLastPicture) {
        // The last child is the highest number, the whole count.
        next = accessibleChildCount(*form_);
    } else if (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS) {
        // From image n the next is n + 1 and the previous n − 1; any other direction from an image
        // leaves 0, which is no child.
        next = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
    }
    // With five children, next from child 5 gives 6, which is out of range: VT_EMPTY and S_FALSE.
    if (next < 1 || next > accessibleChildCount(*form_)) {
        end->vt = VT_EMPTY;
        return S_FALSE;
    }
    end->vt = VT_I4;
    end->lVal = next;
    return S_OK;
}

// A point on the form outside its child windows may lie on one of its images.
HRESULT AccessibleControl::accHitTest(long left, long top, VARIANT* child) {
    const HRESULT answer = standardAnswer(
        [&](IAccessible& standard) { return standard.accHitTest(left, top, child); });
    // The standard object names the form itself for a point between its child windows;
    // pictureChildAt then turns the point, made relative to the form, into a child number.
    if (answer == S_OK && form_ != nullptr && child != nullptr && isSelf(*child)) {
        POINT at{left, top};
        ScreenToClient(hwnd_, &at);
        child->lVal = pictureChildAt(*form_, at);
    }
    return answer;
}
HRESULT AccessibleControl::accDoDefaultAction(VARIANT child) {
    return standardAnswer(
        [&](IAccessible& standard) { return standard.accDoDefaultAction(child); });
}
HRESULT AccessibleControl::put_accName(VARIANT child, BSTR name) {
    return standardAnswer([&](IAccessible& standard) { return standard.put_accName(child, name); });
}
HRESULT AccessibleControl::put_accValue(VARIANT child, BSTR value) {
    return standardAnswer(
        [&](IAccessible& standard) { return standard.put_accValue(child, value); });
}

HRESULT AccessibleControl::GetWindow(HWND* window) {
    if (window == nullptr) {
        return E_POINTER;
    }
    // After detach the window is not given out.
    if (standard_ == nullptr) {
        return CO_E_OBJNOTCONNECTED;
    }
    *window = hwnd_;
    return S_OK;
}

HRESULT AccessibleControl::ContextSensitiveHelp(BOOL /*enterMode*/) {
    // No help mode is offered.
    return E_NOTIMPL;
}

bool answerGetObject(AccessibleControl* object, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Only the client-area object is answered here; other object ids, or no object, return false.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT || object == nullptr) {
        return false;
    }
    // Marshalling the object needs COM on this thread, which loading the libraries started.
    result = accessibilityLibraries()->lresultFromObject(__uuidof(IAccessible), wParam,
                                                         static_cast<IAccessible*>(object));
    return true;
}

bool answerGetObject(NativeControl& native, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
        return false;
    }
    // Made on the first question and kept in the NativeControl; when create fails it stays null
    // and is tried again at the next question.
    if (native.accessible == nullptr) {
        // The source reads native anew at each question, so names and descriptions set later show
        // up; it relies on native living while the source is attached.
        native.accessible = AccessibleControl::create(
            native.hwnd, [&native] { return textsOf(native); },
            native.kind == ControlKind::Form ? &native : nullptr);
    }
    return answerGetObject(native.accessible, wParam, lParam, result);
}

} // namespace tk
