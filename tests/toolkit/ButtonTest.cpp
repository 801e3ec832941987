#include "Button.h"
#include "BoxLog.h"
#include "KeyCodes.h"
#include "Memo.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace {

// A window with two buttons and a memo in a row, as a person would meet them.
class ButtonKeys : public testing::Test {
protected:
    ButtonKeys() {
        first_.setGeometry(0, 0, 80, 25);
        second_.setGeometry(80, 0, 80, 25);
        memo_.setGeometry(160, 0, 80, 60);
        first_.onClick = [this](QObject* sender) {
            ++clicks_;
            sender_ = sender;
        };
        window_.show();
        QApplication::setActiveWindow(&window_);
        first_.setFocus();
    }

    // Sends the key to the window, which hands it to the control that has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window_.windowHandle(), key, modifiers);
    }

    QWidget window_;
    tk::Button first_{&window_};
    tk::Button second_{&window_};
    tk::Memo memo_{&window_};
    int clicks_ = 0;
    QObject* sender_ = nullptr;
};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;

    friend void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }
};

class ClickingKey : public ButtonKeys, public testing::WithParamInterface<KeyCase> {};

TEST_P(ClickingKey, ClicksTheFocusedButtonOrNot) {
    ASSERT_TRUE(first_.hasFocus());
    press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(clicks_, GetParam().clicks);
    if (clicks_ > 0) {
        EXPECT_EQ(sender_, &first_);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ClickingKey,
    testing::Values(KeyCase{"Space", Qt::Key_Space, {}, 1},
                    KeyCase{"Return", Qt::Key_Return, {}, 1},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 1},
                    KeyCase{"ShiftReturn", Qt::Key_Return, Qt::ShiftModifier, 0},
                    KeyCase{"CtrlReturn", Qt::Key_Return, Qt::ControlModifier, 0},
                    KeyCase{"AltReturn", Qt::Key_Return, Qt::AltModifier, 0},
                    KeyCase{"LetterA", Qt::Key_A, {}, 0}, KeyCase{"F1", Qt::Key_F1, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct FocusCase {
    const char* name;
    Qt::Key key;
    int from; // 0 first button, 1 second button
    int to;   // 0 first, 1 second, 2 memo

    friend void PrintTo(const FocusCase& row, std::ostream* out) { *out << row.name; }
};

class FocusKey : public ButtonKeys, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusKey, MovesTheFocusFromAButton) {
    QWidget* controls[] = {&first_, &second_, &memo_};
    controls[GetParam().from]->setFocus();
    press(GetParam().key);
    EXPECT_EQ(QApplication::focusWidget(), controls[GetParam().to]);
    EXPECT_EQ(clicks_, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, FocusKey,
                         testing::Values(FocusCase{"RightToNext", Qt::Key_Right, 0, 1},
                                         FocusCase{"DownToNext", Qt::Key_Down, 1, 2},
                                         FocusCase{"LeftToPrevious", Qt::Key_Left, 1, 0},
                                         FocusCase{"UpToPrevious", Qt::Key_Up, 1, 0},
                                         FocusCase{"TabToNext", Qt::Key_Tab, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyDownCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    tk::KeyCode code;
    tk::ShiftState shift;

    friend void PrintTo(const KeyDownCase& row, std::ostream* out) { *out << row.name; }
};

class KeyDown : public ButtonKeys, public testing::WithParamInterface<KeyDownCase> {};

TEST_P(KeyDown, HandsOnTheVirtualKeyCodeAndTheModifiers) {
    const KeyDownCase& row = GetParam();
    std::vector<std::pair<tk::KeyCode, tk::ShiftState>> seen;
    first_.onKeyDown = [&](QObject* sender, tk::KeyCode& key, tk::ShiftState shift) {
        EXPECT_EQ(sender, &first_);
        seen.emplace_back(key, shift);
    };
    press(row.key, row.modifiers);
    // The modifier keys themselves went down first, each with its own code.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().first, row.code);
    EXPECT_EQ(seen.back().second, row.shift);
    const auto isModifierKey = [](const auto& down) {
        return down.first == tk::vk::Shift || down.first == tk::vk::Control ||
               down.first == tk::vk::Alt;
    };
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end() - 1, isModifierKey));
    EXPECT_EQ(seen.size() - 1, row.shift.shift + row.shift.ctrl + row.shift.alt);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDown,
    testing::Values(KeyDownCase{"F1", Qt::Key_F1, {}, 112, {}},
                    KeyDownCase{"F2", Qt::Key_F2, {}, 113, {}},
                    KeyDownCase{"ShiftF1", Qt::Key_F1, Qt::ShiftModifier, 112, {.shift = true}},
                    KeyDownCase{"CtrlAltF2",
                                Qt::Key_F2,
                                Qt::ControlModifier | Qt::AltModifier,
                                113,
                                {.alt = true, .ctrl = true}},
                    KeyDownCase{"AllThreeF1",
                                Qt::Key_F1,
                                Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier,
                                112,
                                {.shift = true, .alt = true, .ctrl = true}},
                    KeyDownCase{"F12", Qt::Key_F12, {}, 123, {}},
                    KeyDownCase{"LetterQ", Qt::Key_Q, {}, 'Q', {}},
                    KeyDownCase{"Digit7", Qt::Key_7, {}, '7', {}},
                    KeyDownCase{"Escape", Qt::Key_Escape, {}, 27, {}},
                    KeyDownCase{"Space", Qt::Key_Space, {}, 32, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonKeys, KeyDownRunsBeforeTheButtonHandlesTheKey) {
    std::vector<int> order;
    first_.onKeyDown = [&](QObject*, tk::KeyCode&, tk::ShiftState) { order.push_back(1); };
    first_.onClick = [&](QObject*) { order.push_back(2); };
    press(Qt::Key_Return);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ButtonKeys, KeySetToNoneInKeyDownNeverReachesTheButton) {
    first_.onKeyDown = [](QObject*, tk::KeyCode& key, tk::ShiftState) { key = tk::vk::None; };
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ButtonKeys, ErrorInKeyDownIsShownAndTheKeyGoesNoFurther) {
    BoxLog log;
    first_.onKeyDown = [](QObject*, tk::KeyCode&, tk::ShiftState) {
        throw std::runtime_error("Fehler");
    };
    press(Qt::Key_Return);
    EXPECT_EQ(log.texts(), QStringList{QStringLiteral("Fehler.")});
    EXPECT_EQ(clicks_, 0);
}

} // namespace
