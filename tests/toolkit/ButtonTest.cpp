/*
 * Tests how a button answers keys and clicks, and how arrow keys and Tab move the focus among two
 * buttons and a memo. The ButtonKeys fixture sets them in a row and puts them in the tab order
 * first, second, memo. It gives the first button the focus and counts that button's clicks along
 * with their sender. Parameter tables feed several tests: which keys click, that a held key clicks
 * once, where each focus key leads, and which codes and modifiers reach onKeyDown. Further tests
 * check that onKeyDown runs before the button acts on a key, can swallow the key, and has any
 * error it throws shown in a box.
 */
#include "Button.h"
#include "BoxLog.h"
#include "Driver.h"
#include "Form.h"
#include "KeyCodes.h"
#include "Memo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using tk::testing::press;

// A window with two buttons and a memo in a row, as a person would meet them.
class ButtonKeys : public testing::Test {
protected:
    // Only the first button has a click handler, so clicks_ and sender_ describe clicks on it
    // alone.
    ButtonKeys() {
        first_->setBounds(0, 0, 80, 25);
        second_->setBounds(80, 0, 80, 25);
        memo_->setBounds(160, 0, 80, 60);
        window_.setClientSize(240, 60);
        window_.setTabOrder({first_, second_, memo_});
        first_->onClick = [this](tk::Control* sender) {
            ++clicks_;
            sender_ = sender;
        };
        tk::testing::showActive(window_);
        first_->setFocus();
    }

    tk::Form window_;
    tk::Button* first_ = window_.add<tk::Button>();
    tk::Button* second_ = window_.add<tk::Button>();
    tk::Memo* memo_ = window_.add<tk::Memo>();
    int clicks_ = 0;
    tk::Control* sender_ = nullptr;
};

// clicks is the count expected after one press: 1 for a key that clicks the button, 0 for one that
// must not.
struct KeyCase {
    const char* name;
    tk::KeyCode key;
    tk::ShiftState shift;
    int clicks;

    friend void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }
};

class ClickingKey : public ButtonKeys, public testing::WithParamInterface<KeyCase> {};

TEST_P(ClickingKey, ClicksTheFocusedButtonOrNot) {
    ASSERT_TRUE(first_->hasFocus());
    press(window_, GetParam().key, GetParam().shift);
    EXPECT_EQ(clicks_, GetParam().clicks);
    // sender_ is checked only when a click happened, since it stays null otherwise.
    if (clicks_ > 0) {
        EXPECT_EQ(sender_, first_);
    }
}

// Space and plain Return click. Return with any one modifier does not, and neither does a letter
// or F1.
INSTANTIATE_TEST_SUITE_P(Keys, ClickingKey,
                         testing::Values(KeyCase{"Space", tk::vk::Space, {}, 1},
                                         KeyCase{"Return", tk::vk::Return, {}, 1},
                                         KeyCase{"ShiftReturn", tk::vk::Return, {.shift = true}, 0},
                                         KeyCase{"CtrlReturn", tk::vk::Return, {.ctrl = true}, 0},
                                         KeyCase{"AltReturn", tk::vk::Return, {.alt = true}, 0},
                                         KeyCase{"LetterA", 'A', {}, 0},
                                         KeyCase{"F1", tk::vk::F1, {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class HeldKey : public ButtonKeys, public testing::WithParamInterface<tk::KeyCode> {};

// A key held down clicks once: its repeats do nothing.
TEST_P(HeldKey, ClicksTheButtonOnce) {
    // However many repeats the held key sends, clicks_ must stay at 1.
    tk::testing::pressHeld(window_, GetParam(), 3);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(sender_, first_);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKey, testing::Values(tk::vk::Return, tk::vk::Space));

struct FocusCase {
    const char* name;
    tk::KeyCode key;
    tk::ShiftState shift;
    int from; // 0 first button, 1 second button, 2 memo
    // The index of the control expected to have the focus after the key, numbered like from.
    int to;

    friend void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }
};

class FocusKey : public ButtonKeys, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusKey, MovesTheFocusAlongTheTabOrder) {
    // The indices into this array are the from and to of each row.
    tk::Control* controls[] = {first_, second_, memo_};
    controls[GetParam().from]->setFocus();
    press(window_, GetParam().key, GetParam().shift);
    EXPECT_EQ(tk::testing::focusedControl(window_), controls[GetParam().to]);
    // Moving the focus must neither click nor type, so the click count stays 0 and the memo stays
    // empty.
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(memo_->text(), "");
}

// Right and Down move forward, Left and Up move back. Tab from the memo, index 2, wraps round to
// 0, while Shift+Tab from the memo goes back to 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusKey,
    testing::Values(FocusCase{"RightToNext", tk::vk::Right, {}, 0, 1},
                    FocusCase{"DownToNext", tk::vk::Down, {}, 1, 2},
                    FocusCase{"LeftToPrevious", tk::vk::Left, {}, 1, 0},
                    FocusCase{"UpToPrevious", tk::vk::Up, {}, 1, 0},
                    FocusCase{"TabToNext", tk::vk::Tab, {}, 0, 1},
                    FocusCase{"TabFromTheMemoRoundToTheFirst", tk::vk::Tab, {}, 2, 0},
                    FocusCase{"ShiftTabFromTheMemo", tk::vk::Tab, {.shift = true}, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonKeys, AnArrowPassesOverAButtonThatTakesNoFocus) {
    // With the second button unable to take the focus, Right from the first button passes over it
    // and lands on the memo.
    second_->setFocusable(false);
    press(window_, tk::vk::Right);
    EXPECT_EQ(tk::testing::focusedControl(window_), memo_);
}

struct KeyDownCase {
    const char* name;
    tk::KeyCode key;
    tk::ShiftState shift;

    friend void PrintTo(const KeyDownCase& row, std::ostream* out) { *out << row.name; }
};

class KeyDown : public ButtonKeys, public testing::WithParamInterface<KeyDownCase> {};

// On the button and on the memo alike.
TEST_P(KeyDown, HandsOnTheVirtualKeyCodeAndTheModifiers) {
    const KeyDownCase& row = GetParam();
    for (tk::Control* control :
         {static_cast<tk::Control*>(first_), static_cast<tk::Control*>(memo_)}) {
        // Every onKeyDown call for the focused control is collected here, the modifier keys' own
        // presses included.
        std::vector<std::pair<tk::KeyCode, tk::ShiftState>> seen;
        const tk::KeyDownEvent record = [&](tk::Control* sender, tk::KeyCode& key,
                                            tk::ShiftState shift) {
            EXPECT_EQ(sender, control);
            seen.emplace_back(key, shift);
        };
        // Both controls share the recorder. Its check on the sender fails if the control without
        // the focus fires.
        first_->onKeyDown = record;
        memo_->onKeyDown = record;
        control->setFocus();
        press(window_, row.key, row.shift);
        // The modifier keys themselves went down first, each with its own code.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().first, row.key);
        EXPECT_EQ(seen.back().second, row.shift);
        const auto isModifierKey = [](const auto& down) {
            return down.first == tk::vk::Shift || down.first == tk::vk::Control ||
                   down.first == tk::vk::Alt;
        };
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end() - 1, isModifierKey));
        // The booleans add as 0 or 1. For CtrlAltF2, two modifiers went down first, so seen holds
        // 3 entries, the last being F2 with ctrl and alt set.
        EXPECT_EQ(seen.size() - 1, row.shift.shift + row.shift.ctrl + row.shift.alt);
    }
}

// The codes written out as numbers: they are the platform's virtual keys, whatever the layout.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDown,
    testing::Values(KeyDownCase{"F1", 112, {}}, KeyDownCase{"F2", 113, {}},
                    KeyDownCase{"ShiftF1", 112, {.shift = true}},
                    KeyDownCase{"CtrlAltF2", 113, {.alt = true, .ctrl = true}},
                    KeyDownCase{"AllThreeF1", 112, {.shift = true, .alt = true, .ctrl = true}},
                    KeyDownCase{"AltF1", 112, {.alt = true}}, KeyDownCase{"Digit3", '3', {}},
                    KeyDownCase{"Keypad6", 102, {}}, KeyDownCase{"F12", 123, {}},
                    KeyDownCase{"LetterQ", 'Q', {}}, KeyDownCase{"Digit7", '7', {}},
                    KeyDownCase{"Keypad7", 103, {}}, KeyDownCase{"Escape", 27, {}},
                    KeyDownCase{"Space", 32, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonKeys, KeyDownRunsBeforeTheButtonHandlesTheKey) {
    std::vector<int> order;
    // onKeyDown gets the key first and the click follows, so order must read 1 then 2.
    first_->onKeyDown = [&](tk::Control*, tk::KeyCode&, tk::ShiftState) { order.push_back(1); };
    first_->onClick = [&](tk::Control*) { order.push_back(2); };
    press(window_, tk::vk::Return);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ButtonKeys, KeySetToNoneInKeyDownNeverReachesTheButton) {
    // The key is passed by reference, and setting it to None swallows it, so neither Space nor
    // Return clicks.
    first_->onKeyDown = [](tk::Control*, tk::KeyCode& key, tk::ShiftState) { key = tk::vk::None; };
    press(window_, tk::vk::Space);
    press(window_, tk::vk::Return);
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonKeys, ErrorInKeyDownIsShownAndTheKeyGoesNoFurther) {
    BoxLog log;
    first_->onKeyDown = [](tk::Control*, tk::KeyCode&, tk::ShiftState) {
        throw std::runtime_error("Fehler");
    };
    // The thrown message is shown with a full stop added, and the Return that raised it does not
    // go on to click.
    press(window_, tk::vk::Return);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Fehler."});
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonKeys, ClickRunsTheClickHandlerWithTheButtonAsSender) {
    // click() runs onClick directly, with no key or mouse input.
    first_->click();
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(sender_, first_);
}

TEST_F(ButtonKeys, MouseClickClicksAndAnUnfocusableButtonTakesNoFocus) {
    second_->setFocusable(false);
    // The mouse click clicks the first button. Tab from there passes over the second button, which
    // cannot take the focus, and reaches the memo.
    tk::testing::click(*first_);
    EXPECT_EQ(clicks_, 1);
    press(window_, tk::vk::Tab);
    EXPECT_EQ(tk::testing::focusedControl(window_), memo_);
}

} // namespace
