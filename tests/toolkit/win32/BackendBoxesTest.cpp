// The message and error boxes on Windows: the system's own box, seen by the toolkit while it
// is open, closed as a person closes it, and the focus back where it was.
#include "Driver.h"

#include "Boxes.h"
#include "Button.h"
#include "Form.h"
#include "Memo.h"
#include "NativeBox.h"
#include "NativeControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tk::testing;

struct Seen {
    std::string title;
    std::string text;
    tk::BoxIcon icon;
    std::vector<std::string> buttons;
    bool ownerDisabled;
    bool ownedByTheWindow;
};

class Boxes : public testing::Test {
protected:
    Boxes() {
        button->setBounds(0, 0, 80, 25);
        memo->setBounds(80, 0, 80, 60);
        showActive(form);
    }
    ~Boxes() override { tk::setBoxObserver({}); }

    // Every box is recorded, then closed with `close` (or left to the toolkit, which presses
    // its button).
    void watch(std::function<void(const tk::ShownBox&)> close = {}) {
        tk::setBoxObserver([this, close = std::move(close)](const tk::ShownBox& box) {
            HWND hwnd = box.box.hwnd;
            const BoxOnScreen shown = readBox(box);
            seen.push_back({shown.title, shown.text, shown.icon, shown.buttons,
                            IsWindowEnabled(tk::hwndOf(form)) == FALSE,
                            GetWindow(hwnd, GW_OWNER) == tk::hwndOf(form)});
            if (close) {
                close(box);
                EXPECT_FALSE(boxIsOpen(box));
            }
        });
    }

    tk::Form form;
    tk::Button* button = form.add<tk::Button>();
    tk::Memo* memo = form.add<tk::Memo>();
    std::vector<Seen> seen;
};

TEST_F(Boxes, MessageBoxIsOwnedByTheWindowTitledAndBrokenIntoLines) {
    watch();
    tk::showMessageBox("ABOUT\n\rQuendelhof\n\rVersion 2.1 für dich");
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].title, "Quendelhof");
    EXPECT_EQ(seen[0].text, "ABOUT\nQuendelhof\nVersion 2.1 für dich");
    EXPECT_EQ(seen[0].icon, tk::BoxIcon::None);
    EXPECT_EQ(seen[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(seen[0].ownerDisabled);
    EXPECT_TRUE(seen[0].ownedByTheWindow);
    EXPECT_TRUE(IsWindowEnabled(tk::hwndOf(form)));
}

// A screen reader hears a box as an alert the moment it comes up.
std::vector<HWND> alerts;
void CALLBACK noteAlert(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG, LONG, DWORD, DWORD) {
    if (event == EVENT_SYSTEM_ALERT) {
        alerts.push_back(hwnd);
    }
}

TEST_F(Boxes, IsAnnouncedAsAnAlert) {
    alerts.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, noteAlert,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    HWND shown = nullptr;
    watch([&](const tk::ShownBox& box) {
        shown = box.box.hwnd;
        processEvents();
        pressInBox(box, tk::vk::Return);
    });
    tk::showMessageBox("Keine Summe darf 18 übersteigen!");
    processEvents();
    UnhookWinEvent(hook);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(alerts, std::vector<HWND>{shown});
}

} // namespace
