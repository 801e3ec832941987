// Keys on the Windows button and memo, sent as a person types them (SendInput): what reaches
// the key-down handlers, what clicks, where the focus goes, and the memo's own shortcuts.
#include "Driver.h"

#include "Button.h"
#include "Form.h"
#include "Memo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tk::testing;

// Two buttons and a memo in a row, as a person would meet them.
class KeysOnControls : public testing::Test {
protected:
    KeysOnControls() {
        first->setBounds(0, 0, 80, 25);
        second->setBounds(80, 0, 80, 25);
        memo->setBounds(160, 0, 80, 60);
        first->onClick = [this](tk::Control* sender) {
            ++clicks;
            EXPECT_EQ(sender, first);
        };
        showActive(form);
        first->setFocus();
        processEvents();
    }

    tk::Form form;
    tk::Button* first = form.add<tk::Button>();
    tk::Button* second = form.add<tk::Button>();
    tk::Memo* memo = form.add<tk::Memo>();
    int clicks = 0;
};

struct KeyDownCase {
    const char* name;
    tk::KeyCode key;
    tk::ShiftState shift;
    friend void PrintTo(const KeyDownCase& row, std::ostream* out) { *out << row.name; }
};

class KeyDown : public KeysOnControls, public testing::WithParamInterface<KeyDownCase> {};

// The modifier keys go down first, each with its own code; then the key with the modifiers.
TEST_P(KeyDown, HandsTheVirtualKeyCodeAndTheModifiersToButtonAndMemo) {
    const KeyDownCase& row = GetParam();
    for (tk::Control* control :
         {static_cast<tk::Control*>(first), static_cast<tk::Control*>(memo)}) {
        std::vector<std::pair<tk::KeyCode, tk::ShiftState>> seen;
        const tk::KeyDownEvent record = [&](tk::Control* sender, tk::KeyCode& key,
                                            tk::ShiftState shift) {
            EXPECT_EQ(sender, control);
            seen.emplace_back(key, shift);
        };
        first->onKeyDown = record;
        memo->onKeyDown = record;
        control->setFocus();
        press(form, row.key, row.shift);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().first, row.key);
        EXPECT_EQ(seen.back().second, row.shift);
        EXPECT_EQ(seen.size() - 1, row.shift.shift + row.shift.ctrl + row.shift.alt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Win32Keys, KeyDown,
    testing::Values(KeyDownCase{"F1", tk::vk::F1, {}}, KeyDownCase{"F2", tk::vk::F2, {}},
                    KeyDownCase{"ShiftF1", tk::vk::F1, {.shift = true}},
                    KeyDownCase{"CtrlAltF2", tk::vk::F2, {.alt = true, .ctrl = true}},
                    KeyDownCase{"AltF1", tk::vk::F1, {.alt = true}}, KeyDownCase{"Digit3", '3', {}},
                    KeyDownCase{"Keypad6", static_cast<tk::KeyCode>(tk::vk::Numpad0 + 6), {}},
                    KeyDownCase{"Escape", tk::vk::Escape, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FocusCase {
    const char* name;
    tk::KeyCode key;
    tk::ShiftState shift;
    int from; // 0 first button, 1 second button, 2 memo
    int to;
    friend void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }
};

class FocusKey : public KeysOnControls, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusKey, MovesTheFocusAlongTheTabOrder) {
    tk::Control* controls[] = {first, second, memo};
    controls[GetParam().from]->setFocus();
    press(form, GetParam().key, GetParam().shift);
    EXPECT_EQ(focusedControl(form), controls[GetParam().to]);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(memo->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Win32Keys, FocusKey,
    testing::Values(FocusCase{"RightToNext", tk::vk::Right, {}, 0, 1},
                    FocusCase{"DownToNext", tk::vk::Down, {}, 1, 2},
                    FocusCase{"LeftToPrevious", tk::vk::Left, {}, 1, 0},
                    FocusCase{"UpToPrevious", tk::vk::Up, {}, 1, 0},
                    FocusCase{"TabFromTheMemoRoundToTheFirst", tk::vk::Tab, {}, 2, 0},
                    FocusCase{"ShiftTabFromTheMemo", tk::vk::Tab, {.shift = true}, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeysOnControls, KeySetToNoneNeverReachesTheControl) {
    first->onKeyDown = [](tk::Control*, tk::KeyCode& key, tk::ShiftState) { key = tk::vk::None; };
    memo->onKeyDown = first->onKeyDown;
    press(form, tk::vk::Space);
    press(form, tk::vk::Return);
    EXPECT_EQ(clicks, 0);
    memo->setFocus();
    type(form, "7a");
    press(form, tk::vk::Tab);
    EXPECT_EQ(memo->text(), "");
    EXPECT_EQ(focusedControl(form), memo);
}

TEST_F(KeysOnControls, TypedTextGoesIntoTheMemoWithCrLfLineBreaks) {
    memo->setFocus();
    type(form, "12");
    press(form, tk::vk::Return);
    type(form, "Zä");
    EXPECT_EQ(memo->text(), "12\r\nZä");
}

TEST_F(KeysOnControls, CtrlASelectsAllAndCtrlCCopiesTheMemoText) {
    memo->setLines({"3", "18"});
    memo->setFocus();
    press(form, 'A', {.ctrl = true});
    EXPECT_EQ(memo->selectedText(), "3\r\n18\r\n");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    press(form, 'C', {.ctrl = true});
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(data, nullptr);
    const std::wstring copied(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
    CloseClipboard();
    EXPECT_EQ(copied, L"3\r\n18\r\n");
    EXPECT_EQ(memo->text(), "3\r\n18\r\n");
}

TEST_F(KeysOnControls, AddedLinesEachEndWithALineBreak) {
    memo->addLine("Memo");
    memo->addLine("1");
    EXPECT_EQ(memo->text(), "Memo\r\n1\r\n");
    memo->clear();
    memo->setLines({"Wert: 15"});
    EXPECT_EQ(memo->text(), "Wert: 15\r\n");
}

TEST_F(KeysOnControls, AButtonThatTakesNoFocusIsSkipped) {
    second->setFocusable(false);
    press(form, tk::vk::Right);
    EXPECT_EQ(focusedControl(form), memo);
}

} // namespace
