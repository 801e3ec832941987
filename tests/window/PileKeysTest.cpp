/*
 * Drives the card-table window by keyboard after a deal, checking that the digits 1 to 6, on the
 * main row or the keypad, act like a click on that pile while the draw button has the focus. Every
 * test starts from one dealt table with pile totals 6, 10, 12, 15, 17 and 18, two bonus cards left
 * and the first notice cleared. The checks read the shown boxes, each pile's bonus slot
 * Piles[p][4], the bonus counter and the memo's sorted totals.
 */
#include "WindowFixture.h"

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
        press(tk::vk::Space);
        // ASSERT stops the setup unless the deal ended with exactly the notice of the 2, so no
        // test runs on an unexpected table.
        ASSERT_EQ(boxes_.texts(), Lines{NoticeOfTwo});
        boxes_.clear();
    }
};

struct PileKey {
    const char* name;
    tk::KeyCode key;
    tk::ShiftState shift;
    std::size_t pile;
    bool refused; // piles 5 and 6 total 17 and 18: the 2 would take them past 18

    // PrintTo makes gtest print a failing row by its name instead of its raw bytes.
    friend void PrintTo(const PileKey& row, std::ostream* out) { *out << row.name; }
};

class KeyOnTheDrawButton : public PileKeys, public testing::WithParamInterface<PileKey> {};

// The same notices in the same order as after a click on the pile, and the card where a click
// would put it.
TEST_P(KeyOnTheDrawButton, DoesWhatAClickOnThePileDoes) {
    const PileKey& row = GetParam();
    press(row.key, row.shift);
    // A refused 2 shows the over-limit box and then repeats the notice of the 2; an accepted 2
    // moves on to the notice of the 1.
    EXPECT_EQ(boxes_.texts(),
              row.refused ? (Lines{OverTheLimit, NoticeOfTwo}) : Lines{NoticeOfOne});
    for (std::size_t p = 1; p <= PileCount; ++p) {
        // Only the target pile gets the 2 in its fourth slot, and only when it is accepted; every
        // other pile keeps 0 there.
        EXPECT_EQ(table_.Piles[p][4], p == row.pile && !row.refused ? 2 : 0) << "pile " << p;
    }
    EXPECT_EQ(table_.BonusLeft, row.refused ? 2 : 1);
}

// The keypad's digits have codes of their own.
constexpr tk::KeyCode keypad(char digit) {
    // For example keypad('4') gives Numpad0 + 4; the digit must lie between '0' and '9'.
    return static_cast<tk::KeyCode>(tk::vk::Numpad0 + (digit - '0'));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnTheDrawButton,
    testing::Values(PileKey{"One", '1', {}, 1, false}, PileKey{"Two", '2', {}, 2, false},
                    PileKey{"Three", '3', {}, 3, false}, PileKey{"Four", '4', {}, 4, false},
                    PileKey{"Five", '5', {}, 5, true}, PileKey{"Six", '6', {}, 6, true},
                    PileKey{"KeypadOne", keypad('1'), {}, 1, false},
                    PileKey{"KeypadFour", keypad('4'), {}, 4, false},
                    PileKey{"KeypadSix", keypad('6'), {}, 6, true},
                    PileKey{"ShiftThree", '3', {.shift = true}, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PileKeys, BothBonusCardsByKeyThenTheKeysOnlyRedraw) {
    press('4');
    // The 2 lands on pile 4 (15 + 2 = 17) and the 1 on pile 1 (6 + 1 = 7), so the sorted totals
    // become 7, 10, 12, 17, 17, 18.
    press(keypad('1'));
    // The last bonus card brings no notice, so the notice of the 1 after the first key stays the
    // only box.
    EXPECT_EQ(boxes_.texts(), Lines{NoticeOfOne});
    EXPECT_EQ(table_.Piles[4][4], 2);
    EXPECT_EQ(table_.Piles[1][4], 1);
    EXPECT_EQ(memoLines(), (Lines{"7", "10", "12", "17", "17", "18"}));
    // With no bonus card left the key only redraws: no box is added and pile 2 stays empty.
    press('2');
    EXPECT_EQ(boxes_.texts(), Lines{NoticeOfOne});
    EXPECT_EQ(table_.Piles[2][4], 0);
}

TEST_F(PileKeys, OtherKeysAndShortcutsPlaceNothing) {
    for (const auto& [key, modifiers] :
         {std::pair{tk::KeyCode{'1'}, tk::ShiftState{.ctrl = true}},
          std::pair{tk::KeyCode{'2'}, tk::ShiftState{.alt = true}},
          std::pair{keypad('3'), tk::ShiftState{.ctrl = true}},
          std::pair{tk::KeyCode{'0'}, tk::ShiftState{}},
          std::pair{tk::KeyCode{'7'}, tk::ShiftState{}}, std::pair{keypad('0'), tk::ShiftState{}},
          std::pair{keypad('7'), tk::ShiftState{}}}) {
        press(key, modifiers);
    }
    // Ctrl or Alt with a digit, the digits 0 and 7, and keypad 0 and 7 are all ignored: no box, no
    // card, both bonus cards still left.
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(table_.BonusLeft, 2);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table_.Piles[p][4], 0) << "pile " << p;
    }
}

TEST_F(PileKeys, DigitsInTheMemoStayText) {
    press(tk::vk::Tab);
    ASSERT_EQ(focused(), form_->Memo1);
    // Ctrl+End puts the caret at the end of the text, on the empty line after the totals, so the
    // typed digits form a new line "34".
    press(tk::vk::End, {.ctrl = true});
    press('3');
    press(keypad('4'));
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_TRUE(form_->Memo1->text().ends_with("\r\n34"));
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table_.Piles[p][4], 0) << "pile " << p;
    }
}

// After a box is closed, the keyboard is back where it was, in the active window, without the
// player moving it.
TEST_F(PileKeys, FocusComesBackAfterEveryBox) {
    press('6');
    ASSERT_EQ(boxes_.texts(), (Lines{OverTheLimit, NoticeOfTwo}));
    EXPECT_EQ(focused(), form_->Button1);

    press(tk::vk::Tab);
    // The box list was not cleared, so F1 adds a third box; after it closes the focus must be back
    // on the memo, not on the draw button.
    press(tk::vk::F1);
    ASSERT_EQ(boxes_.boxes().size(), 3U);
    EXPECT_EQ(focused(), form_->Memo1);
}

} // namespace
