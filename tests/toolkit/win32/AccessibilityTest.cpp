// What a screen reader reads of the Windows controls, asked as one asks: AccessibleObjectFromWindow
// on each control's window, which answers WM_GETOBJECT with the control's own object.
#include "Driver.h"

#include "Button.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "NativeControl.h"
#include "WideText.h"

#include <oleacc.h>
#include <servprov.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tk::testing;

// A reference the test holds, let go of at the end of its scope.
template <typename Interface> class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { reset(); }
    void reset() {
        if (pointer != nullptr) {
            pointer->Release();
            pointer = nullptr;
        }
    }
    void** out() { return reinterpret_cast<void**>(&pointer); }
    Interface* pointer = nullptr;
};

VARIANT self() {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

// The control's object as a screen reader gets it, through WM_GETOBJECT.
HRESULT objectOf(const tk::Control& control, Held<IAccessible>& object) {
    return AccessibleObjectFromWindow(tk::hwndOf(control), static_cast<DWORD>(OBJID_CLIENT),
                                      __uuidof(IAccessible), object.out());
}

std::string nameOf(IAccessible& object) {
    BSTR name = nullptr;
    if (FAILED(object.get_accName(self(), &name)) || name == nullptr) {
        return {};
    }
    std::string text = tk::toUtf8(name, static_cast<int>(SysStringLen(name)));
    SysFreeString(name);
    return text;
}

class ScreenReaderOnWindows : public testing::Test {
protected:
    ScreenReaderOnWindows() {
        form.setCaption("Quendelhof");
        picture->setBounds(0, 30, 71, 190);
        button->setBounds(0, 0, 80, 25);
        memo->setBounds(80, 30, 33, 97);
        showActive(form);
    }

    tk::Form form;
    tk::Image* picture = form.add<tk::Image>();
    tk::Button* button = form.add<tk::Button>();
    tk::Memo* memo = form.add<tk::Memo>();
};

TEST_F(ScreenReaderOnWindows, ReadsNamesAndDescriptionsWithUmlauts) {
    picture->setAccessibleName("Stapel 1");
    picture->setAccessibleDescription("6, Joker zählt 6, 1, Bonus 2. Summe 15.");
    memo->setAccessibleName("Werte");
    button->setText("Karten ziehen");
    button->setAccessibleDescription(
        "Leertaste oder Eingabetaste: Karten ziehen. F1: Info, F2: Hilfe.");

    const Accessible pile = accessibleOf(*picture);
    EXPECT_EQ(pile.name, "Stapel 1");
    EXPECT_EQ(pile.description, "6, Joker zählt 6, 1, Bonus 2. Summe 15.");
    EXPECT_EQ(pile.role, Role::Graphic);
    EXPECT_FALSE(pile.focusable);

    const Accessible values = accessibleOf(*memo);
    EXPECT_EQ(values.name, "Werte");
    EXPECT_EQ(values.role, Role::EditableText);
    EXPECT_TRUE(values.focusable);

    // The button is named by its text, as a person sees it.
    const Accessible draw = accessibleOf(*button);
    EXPECT_EQ(draw.name, "Karten ziehen");
    EXPECT_EQ(draw.description, "Leertaste oder Eingabetaste: Karten ziehen. F1: Info, F2: Hilfe.");
    EXPECT_EQ(draw.role, Role::Button);

    const Accessible window = accessibleOf(form);
    EXPECT_EQ(window.name, "Quendelhof");
    EXPECT_EQ(window.role, Role::Window);
}

// COM's one identity: whatever interface a screen reader asks the control's object for, that
// interface leads back to the same object, which reads the toolkit's texts, never to the
// platform's own object beneath it.
struct Query {
    const char* interfaceName;
    IID iid;
    bool offered;
};

TEST_F(ScreenReaderOnWindows, EveryInterfaceLeadsBackToTheControlsOwnObject) {
    picture->setAccessibleName("Stapel 1");
    Held<IAccessible> object;
    ASSERT_EQ(objectOf(*picture, object), S_OK);
    Held<IUnknown> identity;
    ASSERT_EQ(object.pointer->QueryInterface(__uuidof(IUnknown), identity.out()), S_OK);

    const std::vector<Query> queries{
        {"IUnknown", __uuidof(IUnknown), true},
        {"IDispatch", __uuidof(IDispatch), true},
        {"IAccessible", __uuidof(IAccessible), true},
        {"IOleWindow", __uuidof(IOleWindow), true},
        // The platform's object may offer these; the control's does not.
        {"IServiceProvider", __uuidof(IServiceProvider), false},
        {"IEnumVARIANT", __uuidof(IEnumVARIANT), false},
    };
    for (const Query& query : queries) {
        SCOPED_TRACE(query.interfaceName);
        Held<IUnknown> asked;
        const HRESULT answer = object.pointer->QueryInterface(query.iid, asked.out());
        if (!query.offered) {
            EXPECT_EQ(answer, E_NOINTERFACE);
            EXPECT_EQ(asked.pointer, nullptr);
            continue;
        }
        ASSERT_EQ(answer, S_OK);
        Held<IUnknown> itsIdentity;
        ASSERT_EQ(asked.pointer->QueryInterface(__uuidof(IUnknown), itsIdentity.out()), S_OK);
        EXPECT_EQ(itsIdentity.pointer, identity.pointer);
        Held<IAccessible> back;
        ASSERT_EQ(asked.pointer->QueryInterface(__uuidof(IAccessible), back.out()), S_OK);
        EXPECT_EQ(back.pointer, object.pointer);
        EXPECT_EQ(nameOf(*back.pointer), "Stapel 1");
    }
}

// A screen reader may hold a control's object after the window is gone: every question then
// fails with the error of an object whose server is gone, and nothing reaches the dead window.
using Question = std::function<HRESULT(IAccessible&)>;
struct HeldQuestion {
    const char* what;
    Question ask;
};

TEST(ScreenReaderOnWindowsAfterTheWindow, AnObjectHeldPastItsControlAnswersWithAnError) {
    Held<IAccessible> pileObject;
    Held<IAccessible> formObject;
    {
        tk::Form form;
        tk::Image* pile = form.add<tk::Image>();
        pile->setBounds(0, 30, 71, 100);
        pile->setAccessibleName("Stapel 1");
        showActive(form);
        ASSERT_EQ(objectOf(*pile, pileObject), S_OK);
        ASSERT_EQ(objectOf(form, formObject), S_OK);
        ASSERT_EQ(nameOf(*pileObject.pointer), "Stapel 1");
    }
    const std::vector<HeldQuestion> questions{
        {"name",
         [](IAccessible& object) {
             BSTR text = nullptr;
             return object.get_accName(self(), &text);
         }},
        {"description",
         [](IAccessible& object) {
             BSTR text = nullptr;
             return object.get_accDescription(self(), &text);
         }},
        {"role",
         [](IAccessible& object) {
             VARIANT role{};
             return object.get_accRole(self(), &role);
         }},
        {"state",
         [](IAccessible& object) {
             VARIANT state{};
             return object.get_accState(self(), &state);
         }},
        {"place",
         [](IAccessible& object) {
             long left = 0, top = 0, width = 0, height = 0;
             return object.accLocation(&left, &top, &width, &height, self());
         }},
        {"parent",
         [](IAccessible& object) {
             IDispatch* parent = nullptr;
             return object.get_accParent(&parent);
         }},
        {"children",
         [](IAccessible& object) {
             long count = 0;
             return object.get_accChildCount(&count);
         }},
        {"window",
         [](IAccessible& object) {
             Held<IOleWindow> window;
             const HRESULT asked = object.QueryInterface(__uuidof(IOleWindow), window.out());
             HWND hwnd = nullptr;
             return FAILED(asked) ? asked : window.pointer->GetWindow(&hwnd);
         }},
    };
    for (IAccessible* object : {pileObject.pointer, formObject.pointer}) {
        for (const HeldQuestion& question : questions) {
            SCOPED_TRACE(question.what);
            EXPECT_EQ(question.ask(*object), CO_E_OBJNOTCONNECTED);
        }
    }
}

TEST_F(ScreenReaderOnWindows, AHiddenButtonThatTakesNoFocusSaysSo) {
    button->setVisible(false);
    button->setFocusable(false);
    const Accessible hidden = accessibleOf(*button);
    EXPECT_TRUE(hidden.invisible);
    EXPECT_FALSE(hidden.focusable);
}

// A description read again after it changed is the new one: the object reads the control's
// texts when asked, not when it was made.
TEST_F(ScreenReaderOnWindows, ReadsTheTextAsItIsNow) {
    picture->setAccessibleDescription("leer");
    EXPECT_EQ(accessibleOf(*picture).description, "leer");
    picture->setAccessibleDescription("1, 2, 3. Summe 6.");
    EXPECT_EQ(accessibleOf(*picture).description, "1, 2, 3. Summe 6.");
}

// A screen reader is told of a change only when a text really changed.
struct Change {
    DWORD event;
    HWND hwnd;
    bool operator==(const Change&) const = default;
};
std::vector<Change> changes;
void CALLBACK noteChange(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                         DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) {
        changes.push_back({event, hwnd});
    }
}

TEST_F(ScreenReaderOnWindows, AnnouncesOnlyTextsThatChanged) {
    changes.clear();
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        noteChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    HWND pile = tk::hwndOf(*picture);
    picture->setAccessibleName("Stapel 2");
    picture->setAccessibleName("Stapel 2");
    picture->setAccessibleDescription("leer");
    picture->setAccessibleDescription("leer");
    picture->setAccessibleDescription("3, 3, 4. Summe 10.");
    processEvents();
    UnhookWinEvent(hook);
    EXPECT_EQ(changes, (std::vector<Change>{{EVENT_OBJECT_NAMECHANGE, pile},
                                            {EVENT_OBJECT_DESCRIPTIONCHANGE, pile},
                                            {EVENT_OBJECT_DESCRIPTIONCHANGE, pile}}));
}

// The box is read as an alert, named by its title, with the description after its text.
TEST_F(ScreenReaderOnWindows, ReadsABoxAsAnAlertWithItsDescription) {
    Accessible read;
    tk::setBoxObserver([&](const tk::ShownBox& box) { read = accessibleOf(box); });
    tk::showMessageBox("Es ist noch eine 1 hinzuzufügen", "Die 2 liegt auf Stapel 1. Summe 8.");
    tk::setBoxObserver({});
    EXPECT_EQ(read.role, Role::Alert);
    EXPECT_EQ(read.name, "Quendelhof");
    EXPECT_EQ(read.description, "Die 2 liegt auf Stapel 1. Summe 8.");
}

// News told at once is an alert of a hidden window, announced each time, the same news too.
std::vector<HWND> alerts;
void CALLBACK noteAlert(HWINEVENTHOOK, DWORD, HWND hwnd, LONG, LONG, DWORD, DWORD) {
    alerts.push_back(hwnd);
}

TEST_F(ScreenReaderOnWindows, AnnouncesNewsAsAnAlertOfItsOwn) {
    alerts.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, noteAlert,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    form.announce("Die Werte sind 8, 11, 12, 15, 17, 18.");
    form.announce("Die Werte sind 8, 11, 12, 15, 17, 18.");
    form.announce("");
    processEvents();
    UnhookWinEvent(hook);
    HWND news = tk::hwndOf(form.notification());
    EXPECT_EQ(alerts, (std::vector<HWND>{news, news}));
    const Accessible read = accessibleOf(form.notification());
    EXPECT_EQ(read.description, "Die Werte sind 8, 11, 12, 15, 17, 18.");
    EXPECT_EQ(read.role, Role::Notification);
    EXPECT_TRUE(read.invisible);
    EXPECT_FALSE(read.focusable);
}

} // namespace
