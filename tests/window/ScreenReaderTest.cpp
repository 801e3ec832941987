#include "WindowFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using tk::testing::accessibleOf;
using tk::testing::Role;

std::string nameOf(const tk::Control* control) {
    return accessibleOf(*control).name;
}

std::string descriptionOf(const tk::Control* control) {
    return accessibleOf(*control).description;
}

const std::string DrawButtonKeys = "Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: "
                                   "die Bonuskarte auf Stapel 1 bis 6 legen. F1: Info, F2: Hilfe.";

// The six piles of the start order, as told with the first notice after the deal.
const std::string DealtWithCoinOne =
    "Stapel 1 hat 1, 2, 3. Summe 6. Stapel 2 hat 3, 3, 4. Summe 10. Stapel 3 hat 4, 4, 4. "
    "Summe 12. Stapel 4 hat 5, 5, 5. Summe 15. Stapel 5 hat 5, 6, 6. Summe 17. Stapel 6 hat 6, "
    "6, Joker zählt 6. Summe 18.";

class ScreenReader : public CardTableWindow {
protected:
    void SetUp() override {
        writePictureSet();
        start();
    }

    // What a screen reader reads for the six piles and the table, right now.
    Lines descriptions() {
        Lines texts;
        for (std::size_t p = 1; p <= PileCount; ++p) {
            texts.push_back(descriptionOf(pile(p)));
        }
        texts.push_back(descriptionOf(form_->Image7));
        return texts;
    }
};

TEST_F(ScreenReader, NamesEveryControlAndTheWindow) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(nameOf(pile(p)), "Stapel " + std::to_string(p));
        EXPECT_EQ(accessibleOf(*pile(p)).role, Role::Graphic);
    }
    EXPECT_EQ(nameOf(form_->Image7), std::string("Tisch"));
    EXPECT_EQ(accessibleOf(*form_->Image7).role, Role::Graphic);
    EXPECT_EQ(nameOf(form_->Memo1), std::string("Werte"));
    EXPECT_EQ(accessibleOf(*form_->Memo1).role, Role::EditableText);
    EXPECT_EQ(nameOf(form_->Button1), std::string("Karten ziehen"));
    EXPECT_EQ(descriptionOf(form_->Button1), DrawButtonKeys);
    EXPECT_EQ(accessibleOf(*form_->Button1).role, Role::Button);
    EXPECT_TRUE(accessibleOf(*form_->Button2).invisible);
    EXPECT_FALSE(accessibleOf(*form_->Button2).focusable);
    EXPECT_EQ(nameOf(form_.get()), "Quendelhof");
    EXPECT_EQ(accessibleOf(*form_).role, Role::Window);
}

// A screen reader reads an alert's text from its label; the description is what it reads after
// it, so it is never the text again.
TEST_F(ScreenReader, NoticesAreAlertsThatTellTheirTextOnce) {
    struct Seen {
        Role role;
        std::string text;
        std::string description;
    };
    std::vector<Seen> seen;
    const BoxLog boxes([&](const tk::ShownBox& box) {
        const tk::testing::Accessible accessible = accessibleOf(box);
        seen.push_back({accessible.role, tk::testing::readBox(box).text, accessible.description});
    });
    press(tk::vk::F1);
    useCoin(1);
    click(form_->Button1);
    press(tk::vk::F2);
    ASSERT_EQ(seen.size(), 3U);
    for (const Seen& box : seen) {
        EXPECT_EQ(box.role, Role::Alert);
        EXPECT_NE(box.description, box.text);
    }
    EXPECT_TRUE(seen[0].text.starts_with("ABOUT\nQuendelhof"));
    EXPECT_EQ(seen[0].description, "");
    EXPECT_EQ(seen[1].text, NoticeOfTwo);
    EXPECT_EQ(seen[1].description, DealtWithCoinOne);
    EXPECT_TRUE(seen[2].text.starts_with("HILFE\nEigentlich"));
    EXPECT_EQ(seen[2].description, "");
}

// The draw button has the focus when the window opens and again each time a notice closes: it
// names its keys only until the first notice, so that they are read once.
TEST_F(ScreenReader, TheDrawButtonNamesItsKeysUntilTheFirstNotice) {
    EXPECT_EQ(descriptionOf(form_->Button1), DrawButtonKeys);
    std::vector<std::string> whileOpen;
    const BoxLog boxes(
        [&](const tk::ShownBox&) { whileOpen.push_back(descriptionOf(form_->Button1)); });
    press(tk::vk::F1);
    EXPECT_EQ(whileOpen, Lines{""});
    EXPECT_EQ(descriptionOf(form_->Button1), "");
    useCoin(1);
    click(form_->Button1);
    EXPECT_EQ(descriptionOf(form_->Button1), "");
}

// What a player who cannot see the table hears as it changes, with the start order dealt:
// piles 1,2,3 / 3,3,4 / 4,4,4 / 5,5,5 / 5,6,6 / 6,6,7.
TEST_F(ScreenReader, EveryChangeIsToldWithTheNextNoticeOrAtOnce) {
    std::vector<std::pair<std::string, std::string>> told; // each box's text and description
    const BoxLog boxes([&](const tk::ShownBox& box) {
        told.emplace_back(tk::testing::readBox(box).text, box.description);
    });
    const tk::Notification& notification = form_->notification();
    useCoin(1);
    click(form_->Button1);
    click(pile(6)); // 18: the 2 is taken back
    click(pile(1));
    ASSERT_EQ(told.size(), 4U);
    EXPECT_EQ(told[0], std::pair(NoticeOfTwo, DealtWithCoinOne));
    EXPECT_EQ(told[1], std::pair(OverTheLimit, std::string()));
    EXPECT_EQ(told[2], std::pair(NoticeOfTwo, std::string()));
    EXPECT_EQ(told[3], std::pair(NoticeOfOne, std::string("Die 2 liegt auf Stapel 1. Summe 8.")));
    EXPECT_EQ(descriptionOf(&notification), "");

    // No notice follows the last card: the window tells it, with the six values.
    click(pile(2));
    EXPECT_EQ(told.size(), 4U);
    EXPECT_EQ(descriptionOf(&notification),
              "Die 1 liegt auf Stapel 2. Summe 11. Die Werte sind 8, 11, 12, 15, 17, 18.");
    EXPECT_EQ(accessibleOf(notification).role, Role::Notification);
    EXPECT_TRUE(accessibleOf(notification).invisible);
    EXPECT_FALSE(accessibleOf(notification).focusable);
}

// A card picture that fails brings up its error box before the notice: the error box tells the
// deal, and the notice only its own text.
TEST_F(ScreenReader, TheFirstBoxAfterTheDealTellsIt) {
    removeFile("3.bmp");
    std::vector<std::pair<std::string, std::string>> told;
    const BoxLog boxes([&](const tk::ShownBox& box) {
        told.emplace_back(tk::testing::readBox(box).text, box.description);
    });
    useCoin(1);
    click(form_->Button1);
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[0],
              std::pair(std::string("Datei 3.bmp kann nicht geöffnet werden."), DealtWithCoinOne));
    EXPECT_EQ(told[1], std::pair(NoticeOfTwo, std::string()));
}

// The text box reads its values when it takes the focus: its caret stands on the empty line
// after them.
TEST_F(ScreenReader, TheTextBoxDescribesItsValues) {
    EXPECT_EQ(descriptionOf(form_->Memo1), "");
    useCoin(1);
    click(form_->Button1);
    EXPECT_EQ(descriptionOf(form_->Memo1), "6, 10, 12, 15, 17, 18");
    click(pile(1));
    EXPECT_EQ(descriptionOf(form_->Memo1), "8, 10, 12, 15, 17, 18");
}

struct TableCase {
    const char* name;
    unsigned coin;
    std::vector<std::size_t> pileClicks; // after the draw; none: no draw at all
    Lines descriptions;                  // piles 1 to 6, then the table

    friend void PrintTo(const TableCase& row, std::ostream* out) { *out << row.name; }
};

class TableDescriptions : public ScreenReader, public testing::WithParamInterface<TableCase> {};

TEST_P(TableDescriptions, FollowTheTableAfterEveryRefresh) {
    const TableCase& row = GetParam();
    if (!row.pileClicks.empty()) {
        useCoin(row.coin);
        click(form_->Button1);
    }
    for (const std::size_t p : row.pileClicks) {
        click(pile(p));
    }
    EXPECT_EQ(descriptions(), row.descriptions);
}

const std::string Empty = "leer";

INSTANTIATE_TEST_SUITE_P(
    Tables, TableDescriptions,
    testing::Values(
        TableCase{"BeforeTheFirstDraw", 1, {}, {Empty, Empty, Empty, Empty, Empty, Empty, Empty}},
        // Piles 3,3,3 / 4,4,4 / 4,5,5 / 5,5,6 / 6,6,6 / 7,1,2: the wild card lies on top.
        TableCase{"WildCardInTheFirstSlot",
                  0,
                  {2, 6},
                  {"3, 3, 3. Summe 9.", "4, 4, 4, Bonus 2. Summe 14.", "4, 5, 5. Summe 14.",
                   "5, 5, 6. Summe 16.", "6, 6, 6. Summe 18.",
                   "Joker zählt 2, 1, 2, Bonus 1. Summe 6.", "Summen: 9, 14, 14, 16, 18, 6."}},
        // Piles 1,2,3 / 3,3,4 / 4,4,4 / 5,5,5 / 5,6,6 / 6,6,7: the wild card lies at the bottom.
        TableCase{"WildCardInTheThirdSlotAndBothBonusCardsOnOnePile",
                  1,
                  {1, 1},
                  {"1, 2, 3, Bonus 2, Bonus 1. Summe 9.", "3, 3, 4. Summe 10.",
                   "4, 4, 4. Summe 12.", "5, 5, 5. Summe 15.", "5, 6, 6. Summe 17.",
                   "6, 6, Joker zählt 6. Summe 18.", "Summen: 9, 10, 12, 15, 17, 18."}},
        // Pile 6 would pass 18: the 2 is taken back and the pile reads as dealt.
        TableCase{"TakenBack",
                  1,
                  {6},
                  {"1, 2, 3. Summe 6.", "3, 3, 4. Summe 10.", "4, 4, 4. Summe 12.",
                   "5, 5, 5. Summe 15.", "5, 6, 6. Summe 17.", "6, 6, Joker zählt 6. Summe 18.",
                   "Summen: 6, 10, 12, 15, 17, 18."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A card picture that fails must not leave the screen reader with the previous table, not
// even while the error box is still open.
TEST_F(ScreenReader, DescriptionsTellTheTableWhileACardPictureFails) {
    removeFile("3.bmp");
    useCoin(0);
    click(form_->Button1);
    useCoin(1);
    std::vector<Lines> readWhileOpen;
    const BoxLog boxes([&](const tk::ShownBox&) { readWhileOpen.push_back(descriptions()); });
    click(form_->Button1);

    const Lines dealt{"1, 2, 3. Summe 6.",
                      "3, 3, 4. Summe 10.",
                      "4, 4, 4. Summe 12.",
                      "5, 5, 5. Summe 15.",
                      "5, 6, 6. Summe 17.",
                      "6, 6, Joker zählt 6. Summe 18.",
                      "Summen: 6, 10, 12, 15, 17, 18."};
    ASSERT_EQ(boxes.texts(),
              (Lines{std::string("Datei 3.bmp kann nicht geöffnet werden."), NoticeOfTwo}));
    const Lines whileOpen = tk::testing::windowReadableUnderBox() ? dealt : Lines(dealt.size());
    EXPECT_EQ(readWhileOpen, (std::vector<Lines>{whileOpen, whileOpen}));
    EXPECT_EQ(descriptions(), dealt);
}

} // namespace
