/*
 * Tests the toolkit's modal boxes, and the boundary that turns an exception escaping a handler
 * into an error box. Each test creates a BoxLog before the call that shows a box and then reads
 * the text, icon, buttons and title recorded for each box. A test that passes a callback to BoxLog
 * gets that callback run with each box while the box is still open, and that is where the test
 * sends keys or clicks and asks boxIsOpen whether the box has closed. The fixtures first show a
 * window and put the focus on one of its controls. Then they check that input under an open box
 * reaches no control, and that the focus comes back afterwards.
 */
#include "Boxes.h"
#include "BoxLog.h"
#include "Button.h"
#include "Driver.h"
#include "Form.h"
#include "Handlers.h"
#include "Image.h"
#include "Memo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(MessageBox, ShowsTheTextWithOneOkButtonNoIconAndTheApplicationTitle) {
    BoxLog log;
    // The text is passed exactly as written, umlaut included, and the log must hold it unchanged.
    tk::showMessageBox("Es ist noch eine 2 hinzuzufügen");

    ASSERT_EQ(log.boxes().size(), 1U);
    const BoxLog::Entry& box = log.boxes().front();
    EXPECT_EQ(box.text, "Es ist noch eine 2 hinzuzufügen");
    EXPECT_EQ(box.icon, tk::BoxIcon::None);
    EXPECT_EQ(box.buttons, Texts{"OK"});
    // The call gives no title, so the box takes the application's own title.
    EXPECT_EQ(box.title, "Quendelhof");
}

TEST(MessageBox, ShowsEachLineFeedAndCarriageReturnAsOneLineBreak) {
    BoxLog log;
    // Each \n\r pair becomes one break, so \n\r\n\r gives an empty line and the box shows the four
    // lines ABOUT, Zweite Zeile, an empty line, and Vierte.
    tk::showMessageBox("ABOUT\n\rZweite Zeile\n\r\n\rVierte");

    ASSERT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(log.boxes().front().text, "ABOUT\nZweite Zeile\n\nVierte");
}

// Run once with Return and once with Escape; either key must close the box just as its OK button
// would.
class ClosingKey : public testing::TestWithParam<tk::KeyCode> {};

TEST_P(ClosingKey, PressesTheOkButton) {
    bool closedByKey = false;
    // The callback runs while the box is open, so boxIsOpen, asked right after the key, tells
    // whether that key itself closed the box.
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
    // The exception's message ends without a full stop, and the box text must gain one.
    tk::showErrorBox(std::runtime_error("Datei blank.bmp kann nicht geöffnet werden"));

    ASSERT_EQ(log.boxes().size(), 1U);
    const BoxLog::Entry& box = log.boxes().front();
    EXPECT_EQ(box.text, "Datei blank.bmp kann nicht geöffnet werden.");
    EXPECT_EQ(box.icon, tk::BoxIcon::Error);
    EXPECT_EQ(box.buttons, Texts{"OK"});
    EXPECT_EQ(box.title, "Quendelhof");
}

TEST(HandlerBoundary, ShowsAnEscapingErrorAndReportsTheHandlerStopped) {
    BoxLog log;
    int calls = 0;
    // runHandler returns true when the handler ends normally. It returns false when anything
    // escapes the handler, after it has shown the error.
    const bool ran = tk::runHandler([&] {
        ++calls;
        throw std::runtime_error("Stream-Lesefehler");
    });

    EXPECT_FALSE(ran);
    // The handler ran exactly once and was not retried after the throw.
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
    // An int carries no message, so only the presence of the box and its error icon are checked,
    // not its text.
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
        // Only the first click throws, so whether the second click's handler runs shows whether
        // the loop went on.
        if (clicks == 1) {
            throw std::runtime_error("Bitmap ist ungültig");
        }
    };
    tk::testing::showActive(window);
    // The log is made after the window is shown, so it records only boxes raised by the clicks.
    BoxLog log;

    tk::testing::click(*button);
    tk::testing::click(*button);

    EXPECT_EQ(clicks, 2);
    // There is exactly one box, because the second click ends normally and shows nothing.
    EXPECT_EQ(log.texts(), Texts{"Bitmap ist ungültig."});
}

// A window under a box, with a button that has the focus, a picture and a memo.
class WindowUnderABox : public testing::Test {
protected:
    // The button leads the tab order and gets the focus; the picture is left out of the order.
    // Every click and key handler appends its sender to reachedBy_, so an empty list after the
    // input proves that nothing reached the window.
    WindowUnderABox() {
        window_.setInitialPosition(0, 0);
        window_.setClientSize(240, 60);
        button_->setBounds(0, 0, 80, 25);
        picture_->setBounds(0, 25, 80, 35);
        memo_->setBounds(80, 0, 160, 60);
        // Button 80 x 25 at the top left, the picture 80 x 35 below it, and the memo 160 x 60 to
        // their right together fill the 240 x 60 client area.
        window_.setTabOrder({button_, memo_});
        const auto reached = [this](tk::Control* sender) { reachedBy_.push_back(sender); };
        button_->onClick = reached;
        picture_->onClick = reached;
        button_->onKeyDown = [reached](tk::Control* sender, tk::KeyCode&, tk::ShiftState) {
            reached(sender);
        };
        // The memo shares the button's key handler, so a key that reached the memo would also
        // record its sender.
        memo_->onKeyDown = button_->onKeyDown;
        tk::testing::showActive(window_);
        button_->setFocus();
        // Events are processed here so that the focus is settled on the button before any test
        // opens a box.
        tk::testing::processEvents();
    }

    tk::Form window_;
    // The form makes each control through add, in declaration order, before the constructor body
    // runs, and keeps ownership of it.
    tk::Button* button_ = window_.add<tk::Button>();
    tk::Image* picture_ = window_.add<tk::Image>();
    tk::Memo* memo_ = window_.add<tk::Memo>();
    std::vector<tk::Control*> reachedBy_;
};

// One row of the input table: a name for the test and a function that sends that input to the
// window or one of its controls.
struct InputCase {
    const char* name;
    void (*input)(tk::Form& window, tk::Button& button, tk::Image& picture, tk::Memo& memo);

    // PrintTo lets gtest print the row's name instead of its raw bytes.
    friend void PrintTo(const InputCase& row, std::ostream* out) { *out << row.name; }
};

class InputUnderABox : public WindowUnderABox, public testing::WithParamInterface<InputCase> {};

// A person's click or key on the window while a box is open reaches none of its controls, and
// the box stays open until its own button closes it; the focus is where it was.
TEST_P(InputUnderABox, ReachesNoControlOfTheWindow) {
    bool openAfterInput = false;
    // The input is sent while the box is open, and events are processed before boxIsOpen is asked,
    // so any delivery would already have happened. Then the box is closed by its own button.
    BoxLog log([&](const tk::ShownBox& box) {
        GetParam().input(window_, *button_, *picture_, *memo_);
        tk::testing::processEvents();
        openAfterInput = tk::testing::boxIsOpen(box);
        tk::testing::clickBoxButton(box);
    });
    tk::showMessageBox("Hinweis");
    tk::testing::processEvents();

    EXPECT_TRUE(openAfterInput);
    EXPECT_TRUE(reachedBy_.empty());
    // The memo stays empty, so the letter typed after clicking on it did not get through either.
    EXPECT_EQ(memo_->text(), "");
    EXPECT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(tk::testing::focusedControl(window_), button_);
}

INSTANTIATE_TEST_SUITE_P(
    Input, InputUnderABox,
    testing::Values(InputCase{"ClickOnAButton", [](tk::Form&, tk::Button& button, tk::Image&,
                                                   tk::Memo&) { tk::testing::click(button); }},
                    InputCase{"ClickOnAPicture", [](tk::Form&, tk::Button&, tk::Image& picture,
                                                    tk::Memo&) { tk::testing::click(picture); }},
                    InputCase{"ClickOnTheMemoThenALetter",
                              [](tk::Form& window, tk::Button&, tk::Image&, tk::Memo& memo) {
                                  // If input got through, a click on the memo followed by A would
                                  // type into the memo.
                                  tk::testing::click(memo);
                                  tk::testing::press(window, 'A');
                              }},
                    InputCase{"AKeyOnTheFocusedButton",
                              [](tk::Form& window, tk::Button&, tk::Image&, tk::Memo&) {
                                  // A goes to whichever control has the focus, which here is the
                                  // button.
                                  tk::testing::press(window, 'A');
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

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
    // Return closes the box while the second button holds the focus underneath.
    BoxLog log([](const tk::ShownBox& box) { tk::testing::pressInBox(box, tk::vk::Return); });
    tk::showMessageBox("Hinweis");
    // Events are processed after the box has closed, so the focus has been handed back before it
    // is checked.
    tk::testing::processEvents();
    EXPECT_EQ(tk::testing::focusedControl(window), second);
}

// A window with a button and a memo, and a box that comes over it.
class WindowWithABox : public testing::Test {
protected:
    WindowWithABox() {
        window_.setClientSize(160, 60);
        button_->setBounds(0, 0, 80, 25);
        memo_->setBounds(80, 0, 80, 60);
        window_.setTabOrder({button_, memo_});
        tk::testing::showActive(window_);
    }

    tk::Form window_;
    tk::Button* button_ = window_.add<tk::Button>();
    tk::Memo* memo_ = window_.add<tk::Memo>();
};

struct CloseCase {
    const char* name;
    void (*close)(const tk::ShownBox& box);

    friend void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }
};

class ClosingBox : public WindowWithABox, public testing::WithParamInterface<CloseCase> {};

// Closed by a key or by a click, the box gives the focus back to the control that had it.
TEST_P(ClosingBox, GivesTheFocusBackToTheControlThatHadIt) {
    // Each of the two controls takes the focus in turn. A new BoxLog for each pass keeps the
    // expected box count at one.
    for (tk::Control* control :
         {static_cast<tk::Control*>(button_), static_cast<tk::Control*>(memo_)}) {
        control->setFocus();
        tk::testing::processEvents();
        bool closed = false;
        // The close function is copied out of the parameter into the lambda, which keeps it for
        // every box shown in this pass.
        BoxLog log([&closed, close = GetParam().close](const tk::ShownBox& box) {
            close(box);
            closed = !tk::testing::boxIsOpen(box);
        });
        tk::showMessageBox("Es ist noch eine 2 hinzuzufügen");
        tk::testing::processEvents();
        EXPECT_TRUE(closed);
        EXPECT_EQ(log.boxes().size(), 1U);
        EXPECT_EQ(tk::testing::focusedControl(window_), control);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Input, ClosingBox,
    testing::Values(
        CloseCase{"Return",
                  [](const tk::ShownBox& box) { tk::testing::pressInBox(box, tk::vk::Return); }},
        CloseCase{"Escape",
                  [](const tk::ShownBox& box) { tk::testing::pressInBox(box, tk::vk::Escape); }},
        CloseCase{"Space",
                  [](const tk::ShownBox& box) { tk::testing::pressInBox(box, tk::vk::Space); }},
        CloseCase{"Click", [](const tk::ShownBox& box) { tk::testing::clickBoxButton(box); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A box raised by a key on the button (F1), closed with Return: the next key goes to the
// button again, as a person typing on would expect.
TEST_F(WindowWithABox, KeysGoOnToTheButtonAfterABoxItsKeyRaised) {
    // F1 opens a box from inside the button's own key handler, and Return closes it. The Space
    // that follows must reach the button and click it once: the count would be 0 if the focus had
    // not come back, and 2 if the Return had also clicked the button.
    int clicks = 0;
    button_->onClick = [&clicks](tk::Control*) { ++clicks; };
    button_->onKeyDown = [](tk::Control*, tk::KeyCode& key, tk::ShiftState) {
        if (key == tk::vk::F1) {
            tk::showMessageBox("HILFE");
        }
    };
    BoxLog log([](const tk::ShownBox& box) { tk::testing::pressInBox(box, tk::vk::Return); });
    button_->setFocus();
    tk::testing::processEvents();
    tk::testing::press(window_, tk::vk::F1);
    tk::testing::press(window_, tk::vk::Space);
    EXPECT_EQ(log.boxes().size(), 1U);
    EXPECT_EQ(clicks, 1);
}

} // namespace
