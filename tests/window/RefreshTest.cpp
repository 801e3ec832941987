#include "WindowFixture.h"

#include "BmpWriter.h"
#include "Canvas.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class Refresh : public CardTableWindow {
protected:
    void SetUp() override {
        writePictureSet();
        start();
    }

    // The cell of a pile's total must hold exactly "   total   " as the canvas writes it.
    void expectTotalShown(std::size_t p, int total) {
        tk::Bitmap expected(529, 201, testcards::Table);
        tk::Canvas canvas(expected);
        canvas.setBrushColor(TableGreen);
        const int x = 79 * static_cast<int>(p - 1) + 15;
        canvas.writeText(x, 180, "   " + std::to_string(total) + "   ");
        const tk::Canvas& shown = form_->Image7->canvas();
        for (int y = 172; y < 201; ++y) {
            for (int cx = x; cx < x + 70 && cx < 529; ++cx) {
                ASSERT_EQ(shown.pixelAt(cx, y), canvas.pixelAt(cx, y))
                    << "pile " << p << " at " << cx << ", " << y;
            }
        }
    }

    // The colour of a pile picture 10 pixels below the top of slot s: the face of the card in
    // that slot, or of the last card above it when the slot is empty.
    tk::Color shownInSlot(std::size_t p, std::size_t s) {
        return shownAt(p, 18 * static_cast<int>(s - 1) + 10);
    }
    tk::Color shownAt(std::size_t p, int y) { return pile(p)->canvas().pixelAt(35, y); }

    // The part of the picture that the screen shows, read back from the platform's window,
    // must be its picture pixel for pixel.
    static void expectOnTheScreenAsDrawn(const tk::Image& image, tk::Rect area) {
        const tk::Bitmap shown = tk::testing::grab(image);
        ASSERT_EQ(shown.width(), image.width());
        ASSERT_EQ(shown.height(), image.height());
        for (int y = area.top; y < area.bottom(); ++y) {
            for (int x = area.left; x < area.right(); ++x) {
                ASSERT_EQ(shown.colorAt(x, y), image.picture().colorAt(x, y))
                    << "at " << x << ", " << y;
            }
        }
    }
};

// Draw; the notice names 2; a 2 on pile 4; the notice names 1; a 1 on pile 1; no notice.
TEST_F(Refresh, TypicalRoadFromTheDrawToTheLastBonusCard) {
    useCoin(1); // piles 1,2,3 / 3,3,4 / 4,4,4 / 5,5,5 / 5,6,6 / 6,6,7
    click(form_->Button1);
    EXPECT_EQ(boxes_.texts(), Lines{NoticeOfTwo});
    EXPECT_EQ(memoLines(), (Lines{"6", "10", "12", "15", "17", "18"}));
    EXPECT_EQ(shownInSlot(6, 3), testcards::faceOf(WildCard));

    boxes_.clear();
    click(form_->Image4);
    EXPECT_EQ(boxes_.texts(), Lines{NoticeOfOne});
    EXPECT_EQ(table_.Piles[4][4], 2);
    EXPECT_EQ(shownInSlot(4, 4), testcards::faceOf(2));
    EXPECT_EQ(memoLines(), (Lines{"6", "10", "12", "17", "17", "18"}));
    expectTotalShown(4, 17);

    boxes_.clear();
    click(form_->Image1);
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(table_.Piles[1][4], 1);
    EXPECT_EQ(memoLines(), (Lines{"7", "10", "12", "17", "17", "18"}));
    for (std::size_t p = 1; p <= PileCount; ++p) {
        expectTotalShown(p, table_.Sums[p]);
    }

    // Nothing is left to place: a click only redraws.
    click(form_->Image2);
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(table_.Piles[2][4], 0);
    EXPECT_EQ(table_.BonusLeft, 0);
}

// What the window shows on the screen after a draw and a bonus card: each pile as drawn, its
// cards' faces where they lie, and the totals below the piles.
TEST_F(Refresh, TheScreenShowsThePilesAndTheTotalsAsDrawn) {
    useCoin(1); // piles 1,2,3 / 3,3,4 / 4,4,4 / 5,5,5 / 5,6,6 / 6,6,7
    click(form_->Button1);
    click(form_->Image4);
    tk::testing::processEvents();
    // The draw button's lower edge lies over the piles' top row, and in the browser the ring of
    // its focus over the next one.
    for (std::size_t p = 1; p <= PileCount; ++p) {
        expectOnTheScreenAsDrawn(*pile(p), tk::Rect{0, 2, 71, 170});
    }
    // Below the piles, where nothing lies over the table.
    expectOnTheScreenAsDrawn(*form_->Image7, tk::Rect{0, 172, 529, 29});

    EXPECT_EQ(tk::testing::grab(*pile(1)).colorAt(35, 10), testcards::faceOf(1));
    EXPECT_EQ(tk::testing::grab(*pile(4)).colorAt(35, 64), testcards::faceOf(2)); // the bonus 2
    EXPECT_EQ(tk::testing::grab(*pile(6)).colorAt(35, 46), testcards::faceOf(WildCard));
    EXPECT_EQ(tk::testing::grab(*pile(6)).colorAt(35, 150), TableGreen);
}

TEST_F(Refresh, CardOverTheLimitIsTakenBackAndTheSameNoticeRepeats) {
    useCoin(0); // piles 3,3,3 / 4,4,4 / 4,5,5 / 5,5,6 / 6,6,6 / 7,1,2
    click(form_->Button1);
    ASSERT_EQ(table_.Piles[5][3], 6);
    boxes_.clear();

    click(form_->Image5);
    EXPECT_EQ(boxes_.texts(), (Lines{OverTheLimit, NoticeOfTwo}));
    EXPECT_EQ(table_.Piles[5][4], 0);
    EXPECT_EQ(memoLines(), (Lines{"5", "9", "12", "14", "16", "18"}));

    boxes_.clear();
    click(form_->Image1);
    EXPECT_EQ(boxes_.texts(), Lines{NoticeOfOne});
    EXPECT_EQ(table_.Piles[1][4], 2);
}

TEST_F(Refresh, ClickBeforeTheFirstDrawShowsEmptyPilesAndZeros) {
    click(form_->Image3);
    EXPECT_TRUE(boxes_.boxes().empty());
    EXPECT_EQ(memoLines(), (Lines{"0", "0", "0", "0", "0", "0"}));
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_TRUE(strayColoursOfPile(p).empty()) << "pile " << p;
        EXPECT_EQ(shownInSlot(p, 1), TableGreen);
        expectTotalShown(p, 0);
    }
    EXPECT_EQ(table_.Piles[3][1], 0);
    EXPECT_EQ(table_.BonusLeft, 0);
}

// Every pixel of a pile is the table's green or a face of one of its cards, and a new draw
// leaves nothing of the table before.
TEST_F(Refresh, PilePicturesShowOnlyTheGreenAndTheirOwnCards) {
    useCoin(1);
    click(form_->Button1);
    click(form_->Image6);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_TRUE(strayColoursOfPile(p).empty()) << "pile " << p;
    }
    useCoin(0);
    click(form_->Button1);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_TRUE(strayColoursOfPile(p).empty()) << "pile " << p;
        // Below the third card, where the bonus card of the first table lay.
        EXPECT_EQ(shownAt(p, 145), TableGreen) << "pile " << p;
    }
    EXPECT_EQ(shownInSlot(6, 1), testcards::faceOf(WildCard));
}

TEST_F(Refresh, RandomDrawsListTheirTotalsAscending) {
    for (int draw = 0; draw < 5; ++draw) {
        click(form_->Button1);
        std::vector<int> sorted(table_.Sums.begin(), table_.Sums.end());
        std::sort(sorted.begin(), sorted.end());
        Lines expected;
        for (const int total : sorted) {
            expected.push_back(std::to_string(total));
        }
        EXPECT_EQ(memoLines(), expected);
    }
}

TEST_F(Refresh, SpaceAndEnterOnTheDrawButtonDeal) {
    for (const auto& [key, modifiers] : {std::pair{tk::vk::Space, tk::ShiftState{}},
                                         std::pair{tk::vk::Return, tk::ShiftState{}}}) {
        boxes_.clear();
        table_.BonusLeft = 0;
        press(key, modifiers);
        EXPECT_EQ(boxes_.texts(), Lines{NoticeOfTwo});
        EXPECT_EQ(table_.BonusLeft, 2);
    }
    boxes_.clear();
    press(tk::vk::Return, {.shift = true});
    press(tk::vk::Return, {.ctrl = true});
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(Refresh, EmptyCardPictureIsNoErrorAndDrawsNothing) {
    writeFile("5.bmp", "");
    useCoin(1);
    click(form_->Button1);
    EXPECT_EQ(boxes_.texts(), Lines{NoticeOfTwo});
    EXPECT_EQ(shownInSlot(4, 1), TableGreen);           // 5, 5, 5
    EXPECT_EQ(shownInSlot(5, 2), testcards::faceOf(6)); // 5, 6, 6
    EXPECT_EQ(memoLines(), (Lines{"6", "10", "12", "15", "17", "18"}));
}

struct BrokenCard {
    const char* name;
    std::optional<std::string> bytes; // none: the file is missing
    const char* error;

    friend void PrintTo(const BrokenCard& row, std::ostream* out) { *out << row.name; }
};

class CardPictureFails : public Refresh, public testing::WithParamInterface<BrokenCard> {};

// The first picture that fails is reported and the drawing of the piles stops there; the
// totals, the list and the countdown follow as usual.
TEST_P(CardPictureFails, ReportsItAndStillListsTheTotalsAndCountsDown) {
    const BrokenCard& row = GetParam();
    if (row.bytes) {
        writeFile("3.bmp", *row.bytes);
    } else {
        removeFile("3.bmp");
    }
    useCoin(1); // pile 1 is 1, 2, 3: its third card fails
    click(form_->Button1);

    EXPECT_EQ(boxes_.texts(), (Lines{std::string(row.error), NoticeOfTwo}));
    EXPECT_EQ(boxes_.boxes().front().icon, tk::BoxIcon::Error);
    EXPECT_EQ(memoLines(), (Lines{"6", "10", "12", "15", "17", "18"}));
    EXPECT_EQ(shownInSlot(1, 2), testcards::faceOf(2));
    EXPECT_EQ(shownAt(1, 125), TableGreen); // below the second card: the third was not drawn
    EXPECT_TRUE(strayColoursOfPile(2).empty());
    EXPECT_EQ(shownInSlot(2, 1), TableGreen);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        expectTotalShown(p, table_.Sums[p]);
    }

    // The bonus cards stay a 2 and then a 1, however often the drawing fails.
    boxes_.clear();
    click(form_->Image4);
    EXPECT_EQ(table_.Piles[4][4], 2);
    EXPECT_EQ(boxes_.texts(), (Lines{std::string(row.error), NoticeOfOne}));
    boxes_.clear();
    click(form_->Image4);
    EXPECT_EQ(table_.Piles[4][5], 1);
    EXPECT_EQ(boxes_.texts(), Lines{std::string(row.error)});
    EXPECT_EQ(memoLines(), (Lines{"6", "10", "12", "17", "18", "18"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, CardPictureFails,
    testing::Values(BrokenCard{"Missing", std::nullopt, "Datei 3.bmp kann nicht geöffnet werden."},
                    BrokenCard{"NoBitmap", std::string("\x89PNG\r\n\x1a\n not a bitmap"),
                               "Bitmap ist ungültig."},
                    BrokenCard{"CutShort", testcards::truncatedCard(), "Stream-Lesefehler."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
