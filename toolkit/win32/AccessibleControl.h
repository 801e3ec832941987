#pragma once

#include "NativeControl.h"

#include <oleacc.h>

#include <functional>

namespace tk {

// What a screen reader reads of a window's client area, where the toolkit says more than the
// platform's own object for that kind of window: a name, a description, a role, whether it
// takes the focus. Empty answers leave the platform's.
struct AccessibleTexts {
    std::string name;
    std::string description;
    long role = 0;
    // -1: the platform's answer; 0 or 1: the control's own.
    int focusable = -1;
};

// What a screen reader gets for a window's client area (WM_GETOBJECT, OBJID_CLIENT): the
// platform's own object for that kind of window, with what the toolkit says of it laid over.
// Everything else (place, children, actions) is the platform's own answer. It is one COM object
// of its own: it offers only the interfaces it implements, so that no query leads a screen
// reader to the platform's object and past the toolkit's texts. The window holds one reference
// and lets go of the object when it goes; an object a screen reader still holds then answers
// every question with CO_E_OBJNOTCONNECTED. A form's object also answers for the form's images
// and its notification, which have no window, as children of its own after the child windows
// (PictureChildren.h).
class AccessibleControl final : public IAccessible, public IOleWindow {
public:
    // Read whenever a screen reader asks, so that it hears the texts as they are now.
    using Source = std::function<AccessibleTexts()>;
    AccessibleControl(HWND hwnd, IAccessible* standard, Source source,
                      const NativeControl* form = nullptr);
    AccessibleControl(const AccessibleControl&) = delete;
    AccessibleControl& operator=(const AccessibleControl&) = delete;

    // Its window is gone: let go of the platform's object and of this reference.
    void detach();

    // The object for the window, or null where the platform has none. `form` is given for a
    // form's window.
    static AccessibleControl* create(HWND hwnd, Source source, const NativeControl* form = nullptr);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enterMode) override;

private:
    ~AccessibleControl();
    bool overlays(const VARIANT& child, AccessibleTexts& texts) const;
    // The form's image or notification that the child names, while the window is there.
    const NativeControl* pictureOf(const VARIANT& child) const;
    // The platform object's answer while the window is there.
    template <typename Question> HRESULT standardAnswer(Question question) const;

    Source source_;
    HWND hwnd_;
    IAccessible* standard_;
    const NativeControl* form_;
    ULONG references_ = 1;
};

// Answers WM_GETOBJECT for the control's client area with its AccessibleControl; returns false
// for every other object, which the window's own procedure answers.
bool answerGetObject(NativeControl& native, WPARAM wParam, LPARAM lParam, LRESULT& result);
// The same for any window with an object of its own.
bool answerGetObject(AccessibleControl* object, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace tk
