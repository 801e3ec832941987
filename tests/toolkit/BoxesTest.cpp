#include "Boxes.h"
#include "BoxLog.h"
#include "Button.h"
#include "Driver.h"
#include "Form.h"
#include "Handlers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(MessageBox, ShowsTheTextWithOneOkButtonNoIconAndTheApplicationTitle) {
    BoxLog log;
    tk::showMessageBox("Es ist noch eine 2 hinzuzufügen");

    ASSERT_EQ(log.boxes().size(), 1U);
    const BoxLog::Entry& box = log.boxes().front();
    EXPECT_EQ(box.text, "Es ist noch eine 2 hinzuzufügen");
    EXPECT_EQ(box.icon, tk::BoxIcon::None);
    EXPECT_EQ(box.buttons, Texts{"OK"});
    EXPECT_EQ(box.title, "Quendelhof");
}

TEST(MessageBox, ShowsEachLineFeedAndCarriageReturnAsOneLineBreak) {
    BoxLog log;
    tk::showMessageBox("ABOUT\n\rZweite Zeile\n\r\n\rVierte");

    ASSERT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(log.boxes().front().text, "ABOUT\nZweite Zeile\n\nVierte");
}

class ClosingKey : public testing::TestWithParam<tk::KeyCode> {};

TEST_P(ClosingKey, PressesTheOkButton) {
    bool closedByKey = false;
    BoxLog log([&](const tk::ShownBox& box) {
        tk::testing::pressInBox(box, GetParam());
        closedByKey = !tk::testing::boxIsOpen(box);
    });
    tk::showMessageBox("Hinweis");

    EXPECT_TRUE(closedByKey);
    EXPECT_EQ(log.boxes().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingKey, testing::Values(tk::vk::Return, tk::vk::Escape));

TEST(MessageBox, ClosesWithAClickOnItsButton) {
    bool closedByClick = false;
    BoxLog log([&](const tk::ShownBox& box) {
        tk::testing::clickBoxButton(box);
        closedByClick = !tk::testing::boxIsOpen(box);
    });
    tk::showMessageBox("Hinweis");
    EXPECT_TRUE(closedByClick);
}

TEST(ErrorBox, ShowsTheErrorIconOneButtonAndTheTextWithItsFullStop) {
    BoxLog log;
    tk::showErrorBox(std::runtime_error("Datei blank.bmp kann nicht geöffnet werden"));

    ASSERT_EQ(log.boxes().size(), 1U);
    const BoxLog::Entry& box = log.boxes().front();
    EXPECT_EQ(box.text, "Datei blank.bmp kann nicht geöffnet werden.");
    EXPECT_EQ(box.icon, tk::BoxIcon::Error);
    EXPECT_EQ(box.buttons.size(), 1U);
    EXPECT_EQ(box.title, "Quendelhof");
}

TEST(HandlerBoundary, ShowsAnEscapingErrorAndReportsTheHandlerStopped) {
    BoxLog log;
    int calls = 0;
    const bool ran = tk::runHandler([&] {
        ++calls;
        throw std::runtime_error("Stream-Lesefehler");
    });

    EXPECT_FALSE(ran);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.texts(), Texts{"Stream-Lesefehler."});
}

TEST(HandlerBoundary, ShowsNothingForAHandlerThatEnds) {
    BoxLog log;
    EXPECT_TRUE(tk::runHandler([] {}));
    EXPECT_TRUE(log.boxes().empty());
}

TEST(HandlerBoundary, CatchesExceptionsOfAnyType) {
    BoxLog log;
    EXPECT_FALSE(tk::runHandler([] { throw 42; }));
    ASSERT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(log.boxes().front().icon, tk::BoxIcon::Error);
}

// A click whose handler throws shows the error box, and the message loop carries on to the
// next click as if nothing had happened.
TEST(HandlerBoundary, MessageLoopGoesOnAfterAnErrorInAClick) {
    tk::Form window;
    tk::Button* const button = window.add<tk::Button>();
    button->setBounds(0, 0, 100, 30);
    window.setClientSize(100, 30);
    int clicks = 0;
    button->onClick = [&](tk::Control*) {
        ++clicks;
        if (clicks == 1) {
            throw std::runtime_error("Bitmap ist ungültig");
        }
    };
    tk::testing::showActive(window);
    BoxLog log;

    tk::testing::click(*button);
    tk::testing::click(*button);

    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(log.texts(), Texts{"Bitmap ist ungültig."});
}

// The focus is back on the control that had it when the box came, so a player who closes it
// with the keyboard goes on typing there.
TEST(MessageBox, GivesTheFocusBackWhereItWas) {
    tk::Form window;
    tk::Button* const first = window.add<tk::Button>();
    tk::Button* const second = window.add<tk::Button>();
    first->setBounds(0, 0, 50, 30);
    second->setBounds(50, 0, 50, 30);
    window.setClientSize(100, 30);
    window.setTabOrder({first, second});
    tk::testing::showActive(window);
    second->setFocus();
    BoxLog log([](const tk::ShownBox& box) { tk::testing::pressInBox(box, tk::vk::Return); });
    tk::showMessageBox("Hinweis");
    tk::testing::processEvents();
    EXPECT_EQ(tk::testing::focusedControl(window), second);
}

} // namespace
