#include "AccessibleControl.h"

#include "Form.h"
#include "WideText.h"

namespace tk {

namespace {

bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

HRESULT textAnswer(const std::string& text, BSTR* answer) {
    if (answer == nullptr) {
        return E_INVALIDARG;
    }
    const std::wstring wide = toWide(text);
    *answer = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
}

// A form without a name of its own is called by its caption.
std::string nameOf(const NativeControl& native) {
    if (native.accessibleName.empty() && native.kind == ControlKind::Form) {
        return static_cast<const Form*>(native.control)->caption();
    }
    return native.accessibleName;
}

} // namespace

AccessibleControl::AccessibleControl(NativeControl& control, IAccessible* standard)
    : control_(&control)
    , hwnd_(control.hwnd)
    , standard_(standard) {}

AccessibleControl::~AccessibleControl() {
    standard_->Release();
}

void AccessibleControl::detach() {
    control_ = nullptr;
    Release();
}

HRESULT AccessibleControl::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
    } else if (riid == IID_IOleWindow) {
        *object = static_cast<IOleWindow*>(this);
    } else {
        // The list of children (IEnumVARIANT) and the like are the platform object's.
        return standard_->QueryInterface(riid, object);
    }
    AddRef();
    return S_OK;
}

ULONG AccessibleControl::AddRef() {
    return ++references_;
}

ULONG AccessibleControl::Release() {
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT AccessibleControl::GetTypeInfoCount(UINT* count) {
    return standard_->GetTypeInfoCount(count);
}
HRESULT AccessibleControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return standard_->GetTypeInfo(index, locale, info);
}
HRESULT AccessibleControl::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                         DISPID* ids) {
    return standard_->GetIDsOfNames(riid, names, count, locale, ids);
}
HRESULT AccessibleControl::Invoke(DISPID id, REFIID riid, LCID locale, WORD flags,
                                  DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                  UINT* argumentError) {
    return standard_->Invoke(id, riid, locale, flags, parameters, result, exception, argumentError);
}

HRESULT AccessibleControl::get_accParent(IDispatch** parent) {
    return standard_->get_accParent(parent);
}
HRESULT AccessibleControl::get_accChildCount(long* count) {
    return standard_->get_accChildCount(count);
}
HRESULT AccessibleControl::get_accChild(VARIANT child, IDispatch** object) {
    return standard_->get_accChild(child, object);
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
    if (control_ != nullptr && isSelf(child)) {
        const std::string text = nameOf(*control_);
        if (!text.empty()) {
            return textAnswer(text, name);
        }
    }
    return standard_->get_accName(child, name);
}

HRESULT AccessibleControl::get_accValue(VARIANT child, BSTR* value) {
    return standard_->get_accValue(child, value);
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
    if (control_ != nullptr && isSelf(child) && !control_->accessibleDescription.empty()) {
        return textAnswer(control_->accessibleDescription, description);
    }
    return standard_->get_accDescription(child, description);
}

// A picture is a graphic, whatever kind of window shows it.
HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
    if (control_ != nullptr && isSelf(child) && control_->kind == ControlKind::Image &&
        role != nullptr) {
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_GRAPHIC;
        return S_OK;
    }
    return standard_->get_accRole(child, role);
}

HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
    return standard_->get_accState(child, state);
}
HRESULT AccessibleControl::get_accHelp(VARIANT child, BSTR* help) {
    return standard_->get_accHelp(child, help);
}
HRESULT AccessibleControl::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT AccessibleControl::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT AccessibleControl::get_accFocus(VARIANT* child) {
    return standard_->get_accFocus(child);
}
HRESULT AccessibleControl::get_accSelection(VARIANT* children) {
    return standard_->get_accSelection(children);
}
HRESULT AccessibleControl::get_accDefaultAction(VARIANT child, BSTR* action) {
    return standard_->get_accDefaultAction(child, action);
}
HRESULT AccessibleControl::accSelect(long flags, VARIANT child) {
    return standard_->accSelect(flags, child);
}
HRESULT AccessibleControl::accLocation(long* left, long* top, long* width, long* height,
                                       VARIANT child) {
    return standard_->accLocation(left, top, width, height, child);
}
HRESULT AccessibleControl::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return standard_->accNavigate(direction, start, end);
}
HRESULT AccessibleControl::accHitTest(long left, long top, VARIANT* child) {
    return standard_->accHitTest(left, top, child);
}
HRESULT AccessibleControl::accDoDefaultAction(VARIANT child) {
    return standard_->accDoDefaultAction(child);
}
HRESULT AccessibleControl::put_accName(VARIANT child, BSTR name) {
    return standard_->put_accName(child, name);
}
HRESULT AccessibleControl::put_accValue(VARIANT child, BSTR value) {
    return standard_->put_accValue(child, value);
}

HRESULT AccessibleControl::GetWindow(HWND* window) {
    if (window == nullptr) {
        return E_POINTER;
    }
    *window = hwnd_;
    return S_OK;
}

HRESULT AccessibleControl::ContextSensitiveHelp(BOOL /*enterMode*/) {
    return E_NOTIMPL;
}

bool answerGetObject(NativeControl& native, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
        return false;
    }
    if (native.accessible == nullptr) {
        IAccessible* standard = nullptr;
        if (FAILED(CreateStdAccessibleObject(native.hwnd, OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(&standard)))) {
            return false;
        }
        native.accessible = new AccessibleControl(native, standard);
    }
    // Marshalling the object needs COM on this thread: initializePlatform started it.
    result =
        LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(native.accessible));
    return true;
}

} // namespace tk
