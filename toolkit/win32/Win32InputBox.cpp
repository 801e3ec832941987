/*
 * Builds a modal dialog template in memory for a list of labelled text fields, runs it, and
 * returns the entered values, or nothing when the box is cancelled. templateOf lays out a label
 * and an edit for each field, a line for the refusal, and OK and Cancel buttons. boxProcedure
 * receives the InputState at WM_INITDIALOG and keeps it in DWLP_USER for the dialog's whole run.
 * Each edit is subclassed so that a screen reader hears its label as its name and any refusal
 * about it as its description. OK runs the caller's check; a refusal is shown and the dialog stays
 * open, otherwise the values are kept and the dialog ends.
 */
#include "InputBox.h"

#include "AccessibleControl.h"
#include "BoxWindow.h"
#include "FocusReturn.h"
#include "FormProcedure.h"
#include "NativeBox.h"
#include "WideText.h"

#include <windows.h>

#include <string>
#include <vector>

namespace tk {

namespace {

// Sizes in dialog units of the box's font.
constexpr short Margin = 7;
constexpr short LabelWidth = 36;
constexpr short FieldWidth = 170;
constexpr short RowHeight = 14;
constexpr short RowStep = 20;
constexpr short RefusalHeight = 18;
constexpr short ButtonWidth = 50;
constexpr short ButtonGap = 4;
// The box is 7 + 36 + 170 + 7 = 220 dialog units wide.
constexpr short BoxWidth = Margin + LabelWidth + FieldWidth + Margin;
// This timer fires once and is killed on its first tick.
constexpr UINT_PTR ObserverTimer = 1;

// These are the predefined class ordinals a dialog item names after 0xFFFF.
constexpr WORD ButtonClass = 0x0080;
constexpr WORD EditClass = 0x0081;
constexpr WORD StaticClass = 0x0082;

// A dialog template as DialogBoxIndirectParam reads it: words in memory, each item on a double
// word.
class DialogTemplate {
public:
    // Header layout: style, extended style, item count, x, y, width, height, menu, class, title,
    // then the point size and face name that DS_SETFONT requires. The items argument must equal
    // the number of addItem calls that follow.
    DialogTemplate(const std::wstring& title, short height, WORD items) {
        addLong(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        addLong(0);
        words_.push_back(items);
        // The position is 0, 0 because DS_CENTER places the box anyway.
        for (const short size : {short{0}, short{0}, BoxWidth, height}) {
            words_.push_back(static_cast<WORD>(size));
        }
        words_.push_back(0); // no menu
        words_.push_back(0); // the dialog class
        addText(title);
        words_.push_back(8);
        addText(L"MS Shell Dlg");
    }

    void addItem(WORD kind, DWORD style, short x, short y, short width, short height, WORD id,
                 const std::wstring& text) {
        // Each item has to start on a double word, and words_ holds single words. An odd count
        // therefore gets one padding word.
        if (words_.size() % 2 != 0) {
            words_.push_back(0);
        }
        addLong(style | WS_CHILD | WS_VISIBLE);
        addLong(0);
        for (const short value : {x, y, width, height}) {
            words_.push_back(static_cast<WORD>(value));
        }
        words_.push_back(id);
        // The 0xFFFF word marks the next word as a class ordinal, not a class name.
        words_.push_back(0xFFFF);
        words_.push_back(kind);
        addText(text);
        words_.push_back(0); // no creation data
    }

    // The pointer stays valid only while this object lives and no further items are added.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void addLong(DWORD value) {
        // The low word comes first, as a DWORD lies in memory on Windows.
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void addText(const std::wstring& text) {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

// There is one watch per field. procedure is the edit's own window procedure, restored at
// WM_NCDESTROY. accessible is created on the first WM_GETOBJECT.
struct FieldWatch {
    WNDPROC procedure = nullptr;
    AccessibleControl* accessible = nullptr;
    std::string name;
    std::string description;
};

// The state lives on showInputBox's stack for the dialog's whole run. fields and check refer to
// the caller's arguments. watches is sized once in startBox and never resized after that, because
// each field's property points into it.
struct InputState {
    std::string title;
    const std::vector<InputField>& fields;
    const InputCheck& check;
    std::vector<std::string> values;
    std::vector<FieldWatch> watches;
    // This becomes false in closeBox, so that commands arriving afterwards are ignored.
    bool open = true;
};

constexpr const wchar_t* FieldProperty = L"QuendelhofInputField";

std::string windowTextOf(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    // The string is shrunk to the number of characters GetWindowTextW actually copied.
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
    return toUtf8(text);
}

// Each field tells a screen reader its label as its name, and a refusal that concerns it as its
// description.
LRESULT CALLBACK fieldProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before the property is set, or after it is removed, the watch is null.
    auto* watch = static_cast<FieldWatch*>(GetPropW(hwnd, FieldProperty));
    if (watch == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    const WNDPROC procedure = watch->procedure;
    if (message == WM_GETOBJECT) {
        if (watch->accessible == nullptr) {
            // The callback reads name and description at query time, so a refusal given later is
            // heard without creating a new object.
            watch->accessible = AccessibleControl::create(hwnd, [watch] {
                AccessibleTexts texts;
                texts.name = watch->name;
                texts.description = watch->description;
                texts.role = ROLE_SYSTEM_TEXT;
                return texts;
            });
        }
        LRESULT result = 0;
        // If the accessible object does not answer, the message falls through to the edit's own
        // procedure.
        if (answerGetObject(watch->accessible, wParam, lParam, result)) {
            return result;
        }
    }
    if (message == WM_NCDESTROY) {
        // At the last message the original procedure and the property are put back, and the
        // accessible object is detached, so nothing still refers to the watch or the window.
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
        RemovePropW(hwnd, FieldProperty);
        if (watch->accessible != nullptr) {
            watch->accessible->detach();
            watch->accessible = nullptr;
        }
    }
    return CallWindowProcW(procedure, hwnd, message, wParam, lParam);
}

std::vector<std::string> valuesOf(HWND box, std::size_t count) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < count; ++i) {
        // Field ids run consecutively from InputFieldId, as templateOf assigns them.
        values.push_back(windowTextOf(GetDlgItem(box, InputFieldId + static_cast<int>(i))));
    }
    return values;
}

void closeBox(HWND box, InputState& state, INT_PTR result) {
    state.open = false;
    EndDialog(box, result);
}

void showRefusal(HWND box, InputState& state, const InputRefusal& refusal) {
    HWND shown = GetDlgItem(box, InputRefusalId);
    SetWindowTextW(shown, toWide(refusal.text).c_str());
    // Only one field carries the refusal at a time; any earlier description is cleared first.
    for (FieldWatch& watch : state.watches) {
        watch.description.clear();
    }
    // A refusal whose field index is out of range, for example equal to the field count, shows its
    // text but moves no focus.
    if (refusal.field < state.watches.size()) {
        state.watches[refusal.field].description = refusal.text;
        HWND field = GetDlgItem(box, InputFieldId + static_cast<int>(refusal.field));
        // With TRUE, wParam is the control's handle. WM_NEXTDLGCTL moves the focus the dialog way,
        // which also keeps the default button right, and the field's text is then selected.
        SendMessageW(box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
        SendMessageW(field, EM_SETSEL, 0, -1);
    }
    // The alert makes a screen reader read the refusal at once.
    NotifyWinEvent(EVENT_SYSTEM_ALERT, shown, OBJID_CLIENT, CHILDID_SELF);
}

void pressOk(HWND box, InputState& state) {
    std::vector<std::string> values = valuesOf(box, state.fields.size());
    // An empty check accepts any values.
    if (state.check) {
        if (const std::optional<InputRefusal> refusal = state.check(values)) {
            showRefusal(box, state, *refusal);
            return;
        }
    }
    state.values = std::move(values);
    closeBox(box, state, IDOK);
}

void letObserverSee(HWND box, InputState& state) {
    std::vector<InputField> fields;
    // The observer gets a snapshot of each label paired with the field's current text.
    const std::vector<std::string> values = valuesOf(box, state.fields.size());
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        fields.push_back({state.fields[i].label, values[i]});
    }
    NativeInputBox native{box, state.fields.size(), state.open};
    // The tk:: qualifier calls the toolkit's letObserverSee, not this local function of the same
    // name.
    tk::letObserverSee(
        ShownInputBox{state.title, fields, native}, [&state] { return state.open; },
        [box, &state] { closeBox(box, state, IDCANCEL); });
}

void startBox(HWND box, InputState& state) {
    // The state is stored first so that later messages to boxProcedure find it.
    SetWindowLongPtrW(box, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    // The vector is sized before any addresses are taken, so the pointers given to SetPropW stay
    // valid.
    state.watches.resize(state.fields.size());
    for (std::size_t i = 0; i < state.fields.size(); ++i) {
        HWND field = GetDlgItem(box, InputFieldId + static_cast<int>(i));
        SetWindowTextW(field, toWide(state.fields[i].value).c_str());
        FieldWatch& watch = state.watches[i];
        watch.name = state.fields[i].label;
        // The property is set before the subclass, so fieldProcedure finds its watch from the
        // first message on.
        SetPropW(field, FieldProperty, &watch);
        watch.procedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fieldProcedure)));
    }
    if (!state.fields.empty()) {
        HWND first = GetDlgItem(box, InputFieldId);
        SetFocus(first);
        SendMessageW(first, EM_SETSEL, 0, -1);
    }
    // With a timeout of 0, the timer only fires once the dialog's own message loop runs, that is,
    // once the box is up.
    if (inputBoxObserver()) {
        SetTimer(box, ObserverTimer, 0, nullptr);
    }
}

INT_PTR CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before WM_INITDIALOG see null here.
    auto* state = reinterpret_cast<InputState*>(GetWindowLongPtrW(box, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        // DWLP_USER is still empty at this point, so the state is taken from lParam.
        startBox(box, *reinterpret_cast<InputState*>(lParam));
        return FALSE; // the focus is set
    case WM_TIMER:
        if (wParam == ObserverTimer && state != nullptr) {
            KillTimer(box, ObserverTimer);
            letObserverSee(box, *state);
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND:
        // Commands arriving after the box has closed are not acted on.
        if (state == nullptr || !state->open) {
            return FALSE;
        }
        if (LOWORD(wParam) == IDOK) {
            pressOk(box, *state);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            closeBox(box, *state, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// The label's first letter is its access key; a label before its field names the field.
std::wstring labelText(const std::string& label) {
    return L"&" + toWide(label);
}

DialogTemplate templateOf(const std::string& title, const std::vector<InputField>& fields) {
    // For example, with two fields: refusalTop = 7 + 40 = 47, buttonTop = 47 + 18 + 4 = 69, and
    // height = 69 + 14 + 7 = 90.
    const auto rows = static_cast<short>(fields.size());
    const short refusalTop = static_cast<short>(Margin + rows * RowStep);
    const short buttonTop = static_cast<short>(refusalTop + RefusalHeight + ButtonGap);
    const short height = static_cast<short>(buttonTop + RowHeight + Margin);
    // Two items per field, plus the refusal line, OK and Cancel.
    DialogTemplate dialog(toWide(title), height, static_cast<WORD>(2 * fields.size() + 3));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto top = static_cast<short>(Margin + static_cast<short>(i) * RowStep);
        const auto id = static_cast<WORD>(i);
        dialog.addItem(StaticClass, SS_LEFT, Margin, static_cast<short>(top + 2), LabelWidth - 4,
                       RowHeight - 4, static_cast<WORD>(InputLabelId + id),
                       labelText(fields[i].label));
        dialog.addItem(EditClass, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                       static_cast<short>(Margin + LabelWidth), top, FieldWidth, RowHeight,
                       static_cast<WORD>(InputFieldId + id), L"");
    }
    // SS_NOPREFIX makes an & in a refusal show as it is, not as an access key.
    dialog.addItem(StaticClass, SS_LEFT | SS_NOPREFIX, Margin, refusalTop, BoxWidth - 2 * Margin,
                   RefusalHeight, InputRefusalId, L"");
    // Cancel ends at the right margin: 220 - 7 - 50 = 163. OK sits to its left at 163 - 4 - 50 =
    // 109.
    const auto cancelLeft = static_cast<short>(BoxWidth - Margin - ButtonWidth);
    // BS_DEFPUSHBUTTON makes Enter send IDOK.
    dialog.addItem(ButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP,
                   static_cast<short>(cancelLeft - ButtonGap - ButtonWidth), buttonTop, ButtonWidth,
                   RowHeight, IDOK, L"OK");
    dialog.addItem(ButtonClass, BS_PUSHBUTTON | WS_TABSTOP, cancelLeft, buttonTop, ButtonWidth,
                   RowHeight, IDCANCEL, L"Abbrechen");
    return dialog;
}

} // namespace

std::optional<std::vector<std::string>> showInputBox(const std::string& title,
                                                     const std::vector<InputField>& fields,
                                                     const InputCheck& check) {
    const FocusReturn focusReturn;
    InputState state{title, fields, check, {}, {}};
    const DialogTemplate dialog = templateOf(title, fields);
    // The owner is the main form, or null when there is none. The call returns only after
    // EndDialog.
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), mainWindow(), boxProcedure,
                                reinterpret_cast<LPARAM>(&state));
    // IDCANCEL and any failure of the call both give no values.
    if (result != IDOK) {
        return std::nullopt;
    }
    // values is filled only by pressOk after the check has accepted them.
    return state.values;
}

} // namespace tk
