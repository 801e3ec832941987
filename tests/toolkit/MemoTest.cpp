/*
 * Tests the multi-line memo in a 50×97 form, where a button follows the memo in tab order and the
 * memo starts with the focus. Lines are stored with CR LF endings whether they are set, added or
 * typed. Ctrl+A selects the text, and Ctrl+C and Ctrl+Insert copy it to the clipboard with LF
 * endings. onKeyDown sees each key and can cancel one by setting it to None.
 */
#include "Memo.h"
#include "Button.h"
#include "Driver.h"
#include "Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The table's green written out here on purpose: the toolkit knows no table.
constexpr tk::Color TableGreen = 0x00469949;
constexpr tk::KeyCode Insert = 45;

class MemoBox : public testing::Test {
protected:
    // The window is shown and the memo focused so that key presses sent to the window reach the
    // memo. The tab order makes other_ the control Tab moves to.
    MemoBox() {
        memo_->setBounds(0, 0, 33, 97);
        other_->setBounds(40, 0, 10, 10);
        window_.setClientSize(50, 97);
        window_.setTabOrder({memo_, other_});
        tk::testing::showActive(window_);
        memo_->setFocus();
    }

    void press(tk::KeyCode key, tk::ShiftState shift = {}) {
        tk::testing::press(window_, key, shift);
    }

    tk::Form window_;
    tk::Memo* memo_ = window_.add<tk::Memo>();
    tk::Button* other_ = window_.add<tk::Button>();
};

TEST_F(MemoBox, EachAddedLineIsFollowedByCarriageReturnAndLineFeed) {
    memo_->setLines({"Memo", "1"});
    // clear is called after setLines so that the addLine calls start from an empty text.
    memo_->clear();
    EXPECT_EQ(memo_->text(), "");
    for (const char* line : {"3", "12", "18"}) {
        memo_->addLine(line);
    }
    EXPECT_EQ(memo_->text(), "3\r\n12\r\n18\r\n");
}

TEST_F(MemoBox, SetLinesEndsEachLineWithALineBreak) {
    memo_->setLines({"Wert: 15"});
    EXPECT_EQ(memo_->text(), "Wert: 15\r\n");
    memo_->setLines({"Memo", "1"});
    EXPECT_EQ(memo_->text(), "Memo\r\n1\r\n");
}

TEST_F(MemoBox, TypedLineBreaksAreCarriageReturnAndLineFeed) {
    memo_->clear();
    tk::testing::type(window_, "12");
    press(tk::vk::Return);
    // Return becomes CR LF and "Zä" keeps its UTF-8 bytes.
    tk::testing::type(window_, "Zä");
    EXPECT_EQ(memo_->text(), "12\r\nZä");
}

TEST_F(MemoBox, LineAddedAfterTypedTextStartsOnANewLine) {
    memo_->clear();
    tk::testing::type(window_, "ab");
    // The typed "ab" has no line end, so addLine starts a new line before "5".
    memo_->addLine("5");
    EXPECT_EQ(memo_->text(), "ab\r\n5\r\n");
}

TEST_F(MemoBox, ShowsItsColourBehindTheText) {
    memo_->setColor(TableGreen);
    EXPECT_EQ(memo_->color(), TableGreen);
    tk::testing::processEvents();
    // (20,90) lies near the bottom of the 33×97 memo, away from the two lines set by earlier
    // tests.
    EXPECT_EQ(tk::testing::grab(*memo_).colorAt(20, 90), TableGreen);
}

TEST_F(MemoBox, CtrlASelectsTheWholeText) {
    memo_->setLines({"9", "14"});
    press('A', {.ctrl = true});
    EXPECT_EQ(memo_->selectedText(), "9\r\n14\r\n");
}

TEST_F(MemoBox, TextIsCopiedWithTheUsualKeys) {
    memo_->setLines({"9", "14"});
    tk::testing::clearClipboard();
    press('A', {.ctrl = true});
    press('C', {.ctrl = true});
    // selectedText keeps CR LF, but the clipboard receives LF-only endings.
    EXPECT_EQ(tk::testing::clipboardText(), "9\n14\n");

    tk::testing::clearClipboard();
    press(Insert, {.ctrl = true});
    EXPECT_EQ(tk::testing::clipboardText(), "9\n14\n");
}

TEST_F(MemoBox, KeyDownSeesEveryKeyAndOtherKeysStillType) {
    std::vector<tk::KeyCode> seen;
    memo_->onKeyDown = [&](tk::Control* sender, tk::KeyCode& key, tk::ShiftState) {
        EXPECT_EQ(sender, memo_);
        seen.push_back(key);
    };
    memo_->clear();
    press(tk::vk::F2, {.shift = true});
    press('X');
    // Shift+F2 reports Shift and then F2, and the unshifted 'X' types a lowercase "x".
    EXPECT_EQ(seen, (std::vector<tk::KeyCode>{tk::vk::Shift, tk::vk::F2, 'X'}));
    EXPECT_EQ(memo_->text(), "x");
}

TEST_F(MemoBox, TabSetToNoneInKeyDownLeavesTheFocusInTheMemo) {
    // Setting the key to None in the handler stops Tab from moving the focus.
    memo_->onKeyDown = [](tk::Control*, tk::KeyCode& key, tk::ShiftState) { key = tk::vk::None; };
    press(tk::vk::Tab);
    EXPECT_EQ(tk::testing::focusedControl(window_), memo_);
}

TEST_F(MemoBox, KeySetToNoneInKeyDownTypesNothing) {
    // On a platform whose text box types a key before the handler runs, there is nothing to test,
    // so the test is skipped.
    if (!tk::testing::keyDownHandlerKeepsCharactersFromTextBox()) {
        GTEST_SKIP() << "the browser's text box types a key before the program's handler runs";
    }
    memo_->onKeyDown = [](tk::Control*, tk::KeyCode& key, tk::ShiftState) { key = tk::vk::None; };
    memo_->clear();
    press('7');
    press('A');
    EXPECT_EQ(memo_->text(), "");
}

TEST_F(MemoBox, DigitsAreText) {
    memo_->clear();
    press('4');
    // Numpad0+2 is the keypad's 2, which types the digit like the main row's '4', giving "42".
    press(tk::vk::Numpad0 + 2);
    EXPECT_EQ(memo_->text(), "42");
}

TEST_F(MemoBox, TabMovesTheFocusOnInsteadOfTyping) {
    memo_->clear();
    press(tk::vk::Tab);
    EXPECT_EQ(memo_->text(), "");
    EXPECT_FALSE(memo_->hasFocus());
    EXPECT_EQ(tk::testing::focusedControl(window_), other_);
}

} // namespace
