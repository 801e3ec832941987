// The form on Windows: its frame, client area, font and focus, as the window code sets them.
#include "ClassicFont.h"
#include "Driver.h"

#include "Button.h"
#include "Form.h"
#include "Image.h"
#include "Memo.h"
#include "NativeControl.h"

#include <gtest/gtest.h>

namespace {

using namespace tk::testing;

// A form laid out like the card table: a wide button, a picture, a hidden button and a memo.
class TableLikeForm : public tk::Form {
public:
    TableLikeForm() {
        setCaption("Quendelhöf");
        setInitialPosition(192, 114);
        setClientSize(537, 291);
        setAutoSize(true);
        table->setBounds(0, 32, 529, 201);
        wide->setBounds(0, 0, 529, 33);
        hidden->setBounds(200, 232, 75, 25);
        hidden->setVisible(false);
        memo->setBounds(488, 72, 33, 97);
        setTabOrder({wide, hidden, memo});
    }
    tk::Image* table = add<tk::Image>();
    tk::Button* wide = add<tk::Button>();
    tk::Button* hidden = add<tk::Button>();
    tk::Memo* memo = add<tk::Memo>();
};

TEST(Win32Form, ClientAreaFitsTheVisibleControlsAndTheFrameStandsWhereItWasPut) {
    TableLikeForm form;
    showActive(form);
    RECT client{};
    GetClientRect(tk::hwndOf(form), &client);
    EXPECT_EQ(client.right, 529);
    EXPECT_EQ(client.bottom, 233);
    EXPECT_EQ(form.clientSize(), (tk::Size{529, 233}));
    RECT frame{};
    GetWindowRect(tk::hwndOf(form), &frame);
    EXPECT_EQ(frame.left, 192);
    EXPECT_EQ(frame.top, 114);
    EXPECT_EQ(form.position(), (tk::Point{192, 114}));
    EXPECT_EQ(form.caption(), "Quendelhöf");
    wchar_t title[32] = {};
    GetWindowTextW(tk::hwndOf(form), title, 32);
    EXPECT_STREQ(title, L"Quendelh\u00f6f");
}

TEST(Win32Form, IsAnOverlappedWindowWithSystemMenuAndMinimiseAndMaximiseBoxes) {
    TableLikeForm form;
    const LONG_PTR style = GetWindowLongPtrW(tk::hwndOf(form), GWL_STYLE);
    for (const LONG_PTR bit : {WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
        EXPECT_EQ(style & bit, bit);
    }
}

// Under wine the real "MS Sans Serif" is there once wine's fonts are in the prefix, which the
// test runner sees to (scripts/wine-run.sh); on Windows it is part of the system.
TEST(Win32Form, ControlsUseMsSansSerifAtEightPoints) {
    ASSERT_TRUE(classicDialogFontInstalled());
    TableLikeForm form;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(tk::hwndOf(*form.memo), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW shown{};
    GetObjectW(font, sizeof(shown), &shown);
    EXPECT_STREQ(shown.lfFaceName, L"MS Sans Serif");
    EXPECT_EQ(shown.lfHeight, -11);
}

// The window code's layout is in pixels at 96 dots per inch; at 192 every place and size
// doubles, while the control's bounds stay those the window code set.
TEST(Win32Form, AtTwiceTheDpiEveryPlaceAndSizeDoubles) {
    TableLikeForm form;
    showActive(form);
    RECT suggested{384, 228, 384 + 1100, 228 + 520};
    SendMessageW(tk::hwndOf(form), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT client{};
    GetClientRect(tk::hwndOf(form), &client);
    EXPECT_EQ(client.right, 2 * 529);
    EXPECT_EQ(client.bottom, 2 * 233);
    RECT memo{};
    GetWindowRect(tk::hwndOf(*form.memo), &memo);
    MapWindowPoints(nullptr, tk::hwndOf(form), reinterpret_cast<POINT*>(&memo), 2);
    EXPECT_EQ(memo.left, 2 * 488);
    EXPECT_EQ(memo.top, 2 * 72);
    EXPECT_EQ(memo.right - memo.left, 2 * 33);
    EXPECT_EQ(form.memo->bounds(), (tk::Rect{488, 72, 33, 97}));
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(tk::hwndOf(*form.memo), WM_GETFONT, 0, 0));
    LOGFONTW shown{};
    GetObjectW(font, sizeof(shown), &shown);
    EXPECT_EQ(shown.lfHeight, -22);
}

// BN_CLICKED is a button's notification, but any child may send the code: only a button of the
// toolkit clicks, and a click never reaches a control of another kind as if it were one.
TEST(Win32Form, AClickNotificationFromAChildThatIsNoButtonClicksNothing) {
    TableLikeForm form;
    int clicks = 0;
    form.wide->onClick = [&clicks](tk::Control*) { ++clicks; };
    form.table->onClick = [&clicks](tk::Control*) { ++clicks; };
    showActive(form);
    // A static text that notifies sends the code too; the pictures have no window to send it.
    HWND label = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_NOTIFY, 0, 0, 10, 10,
                                 tk::hwndOf(form), nullptr, nullptr, nullptr);
    ASSERT_NE(label, nullptr);
    for (HWND sender : {label, tk::hwndOf(*form.memo), HWND{}}) {
        SendMessageW(tk::hwndOf(form), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                     reinterpret_cast<LPARAM>(sender));
    }
    DestroyWindow(label);
    EXPECT_EQ(clicks, 0);
    SendMessageW(tk::hwndOf(form), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(tk::hwndOf(*form.wide)));
    EXPECT_EQ(clicks, 1);
}

} // namespace
