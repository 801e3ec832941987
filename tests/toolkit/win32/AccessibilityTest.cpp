// What a screen reader reads of the Windows controls, asked as one asks: AccessibleObjectFromWindow
// on each control's window, which answers WM_GETOBJECT with the control's own object. A picture
// has no window: the form's object answers for it as one of its children.
#include "Driver.h"

#include "Button.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "NativeControl.h"
#include "PictureChildren.h"
#include "WideText.h"

#include <oleacc.h>
#include <servprov.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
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

VARIANT childId(long id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

VARIANT self() {
    return childId(CHILDID_SELF);
}

// The picture's child id in its form's object.
VARIANT childOf(const tk::Image& picture) {
    return childId(tk::accessibleChildOf(picture.native()));
}

// The object of the control's window as a screen reader gets it, through WM_GETOBJECT; for a
// picture, its form's.
HRESULT objectOf(const tk::Control& control, Held<IAccessible>& object) {
    return AccessibleObjectFromWindow(tk::windowOf(control.native()),
                                      static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                      object.out());
}

std::string nameOf(IAccessible& object, VARIANT child = self()) {
    BSTR name = nullptr;
    if (FAILED(object.get_accName(child, &name)) || name == nullptr) {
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
    ASSERT_EQ(objectOf(form, object), S_OK);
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
        EXPECT_EQ(nameOf(*back.pointer), "Quendelhof");
        EXPECT_EQ(nameOf(*back.pointer, childOf(*picture)), "Stapel 1");
    }
}

// A screen reader may hold a control's object after the window is gone: every question then
// fails with the error of an object whose server is gone, and nothing reaches the dead window;
// so do the questions on a picture of the form.
using Question = std::function<HRESULT(IAccessible&, VARIANT)>;
struct HeldQuestion {
    const char* what;
    Question ask;
};

TEST(ScreenReaderOnWindowsAfterTheWindow, AnObjectHeldPastItsControlAnswersWithAnError) {
    Held<IAccessible> buttonObject;
    Held<IAccessible> formObject;
    VARIANT pileChild{};
    {
        tk::Form form;
        tk::Image* pile = form.add<tk::Image>();
        tk::Button* button = form.add<tk::Button>();
        pile->setBounds(0, 30, 71, 100);
        pile->setAccessibleName("Stapel 1");
        button->setBounds(0, 0, 80, 25);
        button->setText("Karten ziehen");
        showActive(form);
        ASSERT_EQ(objectOf(*button, buttonObject), S_OK);
        ASSERT_EQ(objectOf(form, formObject), S_OK);
        pileChild = childOf(*pile);
        ASSERT_EQ(nameOf(*buttonObject.pointer), "Karten ziehen");
        ASSERT_EQ(nameOf(*formObject.pointer, pileChild), "Stapel 1");
    }
    const std::vector<HeldQuestion> questions{
        {"name",
         [](IAccessible& object, VARIANT child) {
             BSTR text = nullptr;
             return object.get_accName(child, &text);
         }},
        {"description",
         [](IAccessible& object, VARIANT child) {
             BSTR text = nullptr;
             return object.get_accDescription(child, &text);
         }},
        {"role",
         [](IAccessible& object, VARIANT child) {
             VARIANT role{};
             return object.get_accRole(child, &role);
         }},
        {"state",
         [](IAccessible& object, VARIANT child) {
             VARIANT state{};
             return object.get_accState(child, &state);
         }},
        {"place",
         [](IAccessible& object, VARIANT child) {
             long left = 0, top = 0, width = 0, height = 0;
             return object.accLocation(&left, &top, &width, &height, child);
         }},
        {"child",
         [](IAccessible& object, VARIANT child) {
             IDispatch* found = nullptr;
             return object.get_accChild(child, &found);
         }},
        {"parent",
         [](IAccessible& object, VARIANT) {
             IDispatch* parent = nullptr;
             return object.get_accParent(&parent);
         }},
        {"children",
         [](IAccessible& object, VARIANT) {
             long count = 0;
             return object.get_accChildCount(&count);
         }},
        {"window",
         [](IAccessible& object, VARIANT) {
             Held<IOleWindow> window;
             const HRESULT asked = object.QueryInterface(__uuidof(IOleWindow), window.out());
             HWND hwnd = nullptr;
             return FAILED(asked) ? asked : window.pointer->GetWindow(&hwnd);
         }},
    };
    struct Asked {
        const char* what;
        IAccessible* object;
        VARIANT child;
    };
    for (const Asked& asked :
         {Asked{"button", buttonObject.pointer, self()}, Asked{"form", formObject.pointer, self()},
          Asked{"picture", formObject.pointer, pileChild}}) {
        for (const HeldQuestion& question : questions) {
            SCOPED_TRACE(std::string(asked.what) + ": " + question.what);
            EXPECT_EQ(question.ask(*asked.object, asked.child), CO_E_OBJNOTCONNECTED);
        }
    }
}

// The pictures are children of the form's object after its child windows, the topmost first: a
// screen reader counts them, reads each, finds its place and finds the topmost shown one at a
// point.
class PicturesForScreenReaders : public testing::Test {
protected:
    PicturesForScreenReaders() {
        form.setCaption("Quendelhof");
        table->setBounds(0, 30, 200, 100);
        table->setAccessibleName("Tisch");
        pile->setBounds(10, 40, 71, 60);
        pile->setAccessibleName("Stapel 1");
        pile->setAccessibleDescription("leer");
        button->setBounds(0, 0, 80, 25);
        button->setText("Karten ziehen");
        showActive(form);
        EXPECT_EQ(objectOf(form, object), S_OK);
    }

    // A point of the form's client area, in the layout's pixels, on the screen.
    POINT onScreen(int x, int y) const {
        const int dpi = static_cast<int>(GetDpiForWindow(tk::hwndOf(form)));
        POINT at{MulDiv(x, dpi, USER_DEFAULT_SCREEN_DPI), MulDiv(y, dpi, USER_DEFAULT_SCREEN_DPI)};
        ClientToScreen(tk::hwndOf(form), &at);
        return at;
    }

    // The child the form's object finds at the point; 0 for none of the pictures.
    long pictureAt(int x, int y) const {
        const POINT at = onScreen(x, y);
        VARIANT found{};
        if (FAILED(object.pointer->accHitTest(at.x, at.y, &found)) || found.vt != VT_I4) {
            VariantClear(&found);
            return 0;
        }
        return found.lVal == childOf(*pile).lVal || found.lVal == childOf(*table).lVal ? found.lVal
                                                                                       : 0;
    }

    tk::Form form;
    tk::Image* table = form.add<tk::Image>();
    tk::Image* pile = form.add<tk::Image>();
    tk::Button* button = form.add<tk::Button>();
    Held<IAccessible> object;
};

// The notification, which has no window either, comes last.
TEST_F(PicturesForScreenReaders, ComeAfterTheChildWindowsTheTopmostFirst) {
    long count = 0;
    ASSERT_EQ(object.pointer->get_accChildCount(&count), S_OK);
    // The button is the one child window.
    ASSERT_EQ(count, 4);
    EXPECT_EQ(childOf(*pile).lVal, 2);
    EXPECT_EQ(childOf(*table).lVal, 3);
    EXPECT_EQ(tk::accessibleChildOf(form.notification().native()), 4);
    EXPECT_EQ(nameOf(*object.pointer, childId(2)), "Stapel 1");
    EXPECT_EQ(nameOf(*object.pointer, childId(3)), "Tisch");
    VARIANT role{};
    ASSERT_EQ(object.pointer->get_accRole(childId(4), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_ALERT);
    for (const long picture : {2L, 3L}) {
        IDispatch* own = nullptr;
        EXPECT_EQ(object.pointer->get_accChild(childId(picture), &own), S_FALSE);
        EXPECT_EQ(own, nullptr);
    }
    VARIANT next{};
    ASSERT_EQ(object.pointer->accNavigate(NAVDIR_NEXT, childId(2), &next), S_OK);
    EXPECT_EQ(next.lVal, 3);
    EXPECT_EQ(object.pointer->accNavigate(NAVDIR_NEXT, childId(4), &next), S_FALSE);
    EXPECT_EQ(next.vt, VT_EMPTY);
    ASSERT_EQ(object.pointer->accNavigate(NAVDIR_LASTCHILD, self(), &next), S_OK);
    EXPECT_EQ(next.lVal, 4);
}

TEST_F(PicturesForScreenReaders, ReadsAPictureAsAGraphicInItsPlace) {
    const Accessible read = accessibleOf(*pile);
    EXPECT_EQ(read.name, "Stapel 1");
    EXPECT_EQ(read.description, "leer");
    EXPECT_EQ(read.role, Role::Graphic);
    EXPECT_FALSE(read.focusable);
    EXPECT_FALSE(read.invisible);
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(object.pointer->accLocation(&left, &top, &width, &height, childOf(*pile)), S_OK);
    const POINT topLeft = onScreen(10, 40);
    const POINT bottomRight = onScreen(81, 100);
    EXPECT_EQ(left, topLeft.x);
    EXPECT_EQ(top, topLeft.y);
    EXPECT_EQ(width, bottomRight.x - topLeft.x);
    EXPECT_EQ(height, bottomRight.y - topLeft.y);
}

struct HitCase {
    const char* where;
    int x;
    int y;
    bool pileShown;
    const char* found; // "pile", "table" or "" for none of the pictures
};

TEST_F(PicturesForScreenReaders, FindTheTopmostShownPictureAtAPoint) {
    const std::vector<HitCase> cases{
        {"on the pile", 40, 70, true, "pile"},
        {"on the table beside the pile", 150, 70, true, "table"},
        {"on the hidden pile", 40, 70, false, "table"},
        {"on the button", 40, 12, true, ""},
        {"below the table", 40, 135, true, ""},
    };
    for (const HitCase& hit : cases) {
        SCOPED_TRACE(hit.where);
        pile->setVisible(hit.pileShown);
        EXPECT_EQ(accessibleOf(*pile).invisible, !hit.pileShown);
        const std::string found = hit.found;
        const long expected = found == "pile"    ? childOf(*pile).lVal
                              : found == "table" ? childOf(*table).lVal
                                                 : 0;
        EXPECT_EQ(pictureAt(hit.x, hit.y), expected);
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

// A screen reader is told of a change only when a text really changed: a picture's as a child of
// its form's object, a button's on its own window.
struct Change {
    DWORD event;
    HWND hwnd;
    LONG child;
    bool operator==(const Change&) const = default;
};
std::vector<Change> changes;
void CALLBACK noteChange(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                         DWORD) {
    if (object == OBJID_CLIENT) {
        changes.push_back({event, hwnd, child});
    }
}

TEST_F(ScreenReaderOnWindows, AnnouncesOnlyTextsThatChanged) {
    changes.clear();
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        noteChange, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    HWND window = tk::hwndOf(form);
    const LONG pile = childOf(*picture).lVal;
    picture->setAccessibleName("Stapel 2");
    picture->setAccessibleName("Stapel 2");
    picture->setAccessibleDescription("leer");
    picture->setAccessibleDescription("leer");
    picture->setAccessibleDescription("3, 3, 4. Summe 10.");
    button->setAccessibleDescription("Karten ziehen");
    button->setAccessibleDescription("Karten ziehen");
    processEvents();
    UnhookWinEvent(hook);
    EXPECT_EQ(changes, (std::vector<Change>{
                           {EVENT_OBJECT_NAMECHANGE, window, pile},
                           {EVENT_OBJECT_DESCRIPTIONCHANGE, window, pile},
                           {EVENT_OBJECT_DESCRIPTIONCHANGE, window, pile},
                           {EVENT_OBJECT_DESCRIPTIONCHANGE, tk::hwndOf(*button), CHILDID_SELF}}));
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

// News told at once is an alert of a hidden child of the form's object, announced each time, the
// same news too.
std::vector<std::pair<HWND, LONG>> alerts;
void CALLBACK noteAlert(HWINEVENTHOOK, DWORD, HWND hwnd, LONG, LONG child, DWORD, DWORD) {
    alerts.emplace_back(hwnd, child);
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
    const std::pair<HWND, LONG> news{tk::hwndOf(form),
                                     tk::accessibleChildOf(form.notification().native())};
    EXPECT_EQ(alerts, (std::vector<std::pair<HWND, LONG>>{news, news}));
    const Accessible read = accessibleOf(form.notification());
    EXPECT_EQ(read.description, "Die Werte sind 8, 11, 12, 15, 17, 18.");
    EXPECT_EQ(read.role, Role::Notification);
    EXPECT_TRUE(read.invisible);
    EXPECT_FALSE(read.focusable);
}

} // namespace
