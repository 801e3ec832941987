#include "WindowFixture.h"

#include <QApplication>

#include <ostream>
#include <string>

namespace {

class PileKeys : public CardTableWindow {
protected:
    // Piles 1,2,3 / 3,3,4 / 4,4,4 / 5,5,5 / 5,6,6 / 6,6,7, dealt with Space; the notice of the
    // 2 is closed.
    void SetUp() override {
        writePictureSet();
        start();
        useCoin(1);
        press(Qt::Key_Space);
        ASSERT_EQ(boxes_.texts(), QStringList{NoticeOfTwo});
        boxes_.clear();
    }
};

struct PileKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::size_t pile;
    bool refused; // piles 5 and 6 total 17 and 18: the 2 would take them past 18

    friend void PrintTo(const PileKey& row, std::ostream* out) { *out << row.name; }
};

class KeyOnTheDrawButton : public PileKeys, public testing::WithParamInterface<PileKey> {};

// The same notices in the same order as after a click on the pile, and the card where a click
// would put it.
TEST_P(KeyOnTheDrawButton, DoesWhatAClickOnThePileDoes) {
    const PileKey& row = GetParam();
    press(row.key, row.modifiers);
    EXPECT_EQ(boxes_.texts(),
              row.refused ? (QStringList{OverTheLimit, NoticeOfTwo}) : QStringList{NoticeOfOne});
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table_.Piles[p][4], p == row.pile && !row.refused ? 2 : 0) << "pile " << p;
    }
    EXPECT_EQ(table_.BonusLeft, row.refused ? 2 : 1);
}

constexpr auto Keypad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnTheDrawButton,
    testing::Values(PileKey{"One", Qt::Key_1, {}, 1, false},
                    PileKey{"Two", Qt::Key_2, {}, 2, false},
                    PileKey{"Three", Qt::Key_3, {}, 3, false},
                    PileKey{"Four", Qt::Key_4, {}, 4, false},
                    PileKey{"Five", Qt::Key_5, {}, 5, true}, PileKey{"Six", Qt::Key_6, {}, 6, true},
                    PileKey{"KeypadOne", Qt::Key_1, Keypad, 1, false},
                    PileKey{"KeypadFour", Qt::Key_4, Keypad, 4, false},
                    PileKey{"KeypadSix", Qt::Key_6, Keypad, 6, true},
                    PileKey{"ShiftThree", Qt::Key_3, Qt::ShiftModifier, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PileKeys, BothBonusCardsByKeyThenTheKeysOnlyRedraw) {
    press(Qt::Key_4);
    press(Qt::Key_1, Keypad);
    EXPECT_EQ(boxes_.texts(), QStringList{NoticeOfOne});
    EXPECT_EQ(table_.Piles[4][4], 2);
    EXPECT_EQ(table_.Piles[1][4], 1);
    EXPECT_EQ(memoLines(), (QStringList{"7", "10", "12", "17", "17", "18"}));
    press(Qt::Key_2);
    EXPECT_EQ(boxes_.texts(), QStringList{NoticeOfOne});
    EXPECT_EQ(table_.Piles[2][4], 0);
}

TEST_F(PileKeys, OtherKeysAndShortcutsPlaceNothing) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_1, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_2, Qt::KeyboardModifiers(Qt::AltModifier)},
          std::pair{Qt::Key_3, Qt::KeyboardModifiers(Qt::ControlModifier | Keypad)},
          std::pair{Qt::Key_0, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_7, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_0, Qt::KeyboardModifiers(Keypad)},
          std::pair{Qt::Key_7, Qt::KeyboardModifiers(Keypad)}}) {
        press(key, modifiers);
    }
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(table_.BonusLeft, 2);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table_.Piles[p][4], 0) << "pile " << p;
    }
}

TEST_F(PileKeys, DigitsInTheMemoStayText) {
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_->Memo1);
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_3);
    press(Qt::Key_4, Keypad);
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_TRUE(form_->Memo1->text().endsWith(QStringLiteral("\r\n34")));
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table_.Piles[p][4], 0) << "pile " << p;
    }
}

// After a box is closed, the keyboard is back where it was, without the player moving it.
TEST_F(PileKeys, FocusComesBackAfterEveryBox) {
    press(Qt::Key_6);
    ASSERT_EQ(boxes_.texts(), (QStringList{OverTheLimit, NoticeOfTwo}));
    EXPECT_EQ(QApplication::activeWindow(), form_.get());
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);

    press(Qt::Key_Tab);
    press(Qt::Key_F1);
    ASSERT_EQ(boxes_.boxes().size(), 3U);
    EXPECT_EQ(QApplication::activeWindow(), form_.get());
    EXPECT_EQ(QApplication::focusWidget(), form_->Memo1);
}

} // namespace
