/*
 * Starts the card-table window with the pictures in place, missing or broken, and checks its size,
 * caption, position, controls, focus and the error boxes of a failed start. Most tests write the
 * picture set and call start(); one builds the form itself to record the box raised during
 * creation. The parameterized cases break one start-up picture at a time and expect exactly its
 * error and the memo in TableGreen.
 */
#include "WindowFixture.h"

#include "Application.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

using StartUp = CardTableWindow;

// The window's tests compare with TableGreen itself; this pins its value independently.
TEST(TableLayout, TableGreenIsRed73Green153Blue70) {
    // The literal and colorFromRgb(73, 153, 70) must both equal TableGreen, so a change to the
    // constant fails here even though other tests compare against the constant itself.
    EXPECT_EQ(TableGreen, 0x00469949U);
    EXPECT_EQ(tk::colorFromRgb(73, 153, 70), TableGreen);
}

TEST_F(StartUp, WindowIsTheSizeOfItsVisibleControlsWithItsCaption) {
    writePictureSet();
    start();
    // The table image spans y 32 to 32 + 201 = 233 and is 529 wide; the hidden Button2 at y 232 to
    // 257 does not enlarge the client area.
    EXPECT_EQ(form_->clientSize(), (tk::Size{529, 233}));
    EXPECT_EQ(form_->caption(), "Quendelhof");
    EXPECT_EQ(form_->position(), (tk::Point{192, 114}));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(StartUp, ControlsAreCreatedInOrderWithTheirPlacesAndCaptions) {
    writePictureSet();
    start();
    const std::vector<std::pair<tk::Control*, tk::Rect>> expected{
        {form_->Image7, {0, 32, 529, 201}},   {form_->Image1, {0, 32, 71, 172}},
        {form_->Image2, {80, 32, 71, 172}},   {form_->Image3, {160, 32, 71, 172}},
        {form_->Image4, {240, 32, 71, 172}},  {form_->Image5, {320, 32, 71, 172}},
        {form_->Image6, {400, 32, 71, 172}},  {form_->Button1, {0, 0, 529, 33}},
        {form_->Button2, {200, 232, 75, 25}}, {form_->Memo1, {488, 72, 33, 97}},
    };
    // The order must match form_->controls() one by one; Button1's height of 33 reaches one row
    // past the table's top at y 32.
    const auto& created = form_->controls();
    ASSERT_EQ(created.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(created[i].get(), expected[i].first) << "control " << i;
        EXPECT_EQ(expected[i].first->bounds(), expected[i].second) << "control " << i;
    }
    EXPECT_EQ(form_->Button1->text(), std::string("Karten ziehen"));
    EXPECT_EQ(form_->Button2->text(), std::string("anzeigen"));
    // Button2 exists but stays hidden, so Tab in the focus test cycles between only two controls.
    EXPECT_FALSE(form_->Button2->visible());
}

TEST_F(StartUp, PicturesComeFromTheFolderAndTheMemoTakesTheTableColour) {
    writePictureSet();
    start();
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(pile(p)->picture().width(), 71);
        // Pixel (35, 86) lies near the middle of a 71 by 172 pile and shows the pile background
        // before any card is drawn.
        EXPECT_EQ(pile(p)->canvas().pixelAt(35, 86), testcards::PileBackground);
    }
    EXPECT_EQ(form_->Image7->canvas().pixelAt(264, 100), testcards::Table);
    EXPECT_EQ(form_->Memo1->color(), testcards::Table);
    EXPECT_EQ(form_->Memo1->text(), "");
}

TEST_F(StartUp, EveryPileHasItsOwnCopyOfThePileBackground) {
    writePictureSet();
    start();
    pile(3)->canvas().setBrushColor(TableGreen);
    // The rectangle from -10 to 100 across and -10 to 200 down covers all of pile 3's 71 by 172
    // picture.
    pile(3)->canvas().drawRectangle(-10, -10, 100, 200);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        // Only pile 3 may change; if the piles shared one bitmap, all six would turn green.
        const tk::Color expected = p == 3 ? TableGreen : testcards::PileBackground;
        EXPECT_EQ(pile(p)->canvas().pixelAt(35, 86), expected) << "pile " << p;
    }
}

TEST_F(StartUp, DrawButtonHasTheFocusAndArrowsAndTabMoveItToTheMemo) {
    writePictureSet();
    start();
    EXPECT_EQ(focused(), form_->Button1);
    // The right arrow moves the focus off the button like Tab does; Tab then alternates between
    // the button and the memo.
    press(tk::vk::Right);
    EXPECT_EQ(focused(), form_->Memo1);
    press(tk::vk::Tab);
    EXPECT_EQ(focused(), form_->Button1);
    press(tk::vk::Tab);
    EXPECT_EQ(focused(), form_->Memo1);
    EXPECT_TRUE(boxes_.boxes().empty());
}

// A start in a folder without the pictures: one error box, before the window shows; then the
// window works with the memo cleared in its own green.
TEST_F(StartUp, InAnEmptyFolderShowsOneErrorAndTheWindowStillWorks) {
    {
        // This log is scoped to the block, so it records only the boxes raised while the form is
        // created and shown.
        BoxLog startUp;
        // The form is created without writePictureSet or start, so no pictures exist and the first
        // one loaded, blank.bmp, fails.
        form_ = tk::createForm<TForm1>(table_);
        // The box came and went before the window is shown.
        EXPECT_FALSE(form_->visible());
        tk::testing::showActive(*form_);
        // A single box: after blank.bmp fails, the rest of the start-up loading is skipped instead
        // of reporting each missing file.
        ASSERT_EQ(startUp.boxes().size(), 1U);
        const BoxLog::Entry& box = startUp.boxes().front();
        EXPECT_EQ(box.text, std::string("Datei blank.bmp kann nicht geöffnet werden."));
        EXPECT_EQ(box.icon, tk::BoxIcon::Error);
        EXPECT_EQ(box.title, std::string("Quendelhof"));
    }
    EXPECT_TRUE(form_->visible());
    EXPECT_EQ(form_->clientSize(), (tk::Size{529, 233}));
    EXPECT_EQ(form_->Memo1->text(), "");
    // Without the table picture the memo keeps TableGreen instead of the table picture's colour.
    EXPECT_EQ(form_->Memo1->color(), TableGreen);
    EXPECT_EQ(focused(), form_->Button1);

    // Writing the pictures afterwards is enough for a working draw, because the card pictures are
    // read when the cards are drawn.
    writePictureSet();
    useCoin(1);
    click(form_->Button1);
    EXPECT_EQ(boxes_.texts(), Lines{std::string("Es ist noch eine 2 hinzuzufügen")});
    EXPECT_EQ(memoLines(), (Lines{"6", "10", "12", "15", "17", "18"}));
    // The piles had no picture and got a white one of their own size, now painted over.
    EXPECT_EQ(pile(1)->picture().height(), 172);
    EXPECT_TRUE(strayColoursOfPile(1).empty());
}

struct StartUpFailure {
    const char* name;
    const char* file;
    std::optional<std::string> bytes; // none: the file is missing
    const char* error;
    // The expected memo colour after the failure; every listed case expects TableGreen.
    tk::Color memoColour;

    friend void PrintTo(const StartUpFailure& row, std::ostream* out) { *out << row.name; }
};

class BrokenBackground : public CardTableWindow,
                         public testing::WithParamInterface<StartUpFailure> {};

TEST_P(BrokenBackground, IsReportedAndTheRestOfTheStartIsSkipped) {
    // The full set is written first, so only the one file broken or removed below differs from a
    // normal start.
    writePictureSet();
    const StartUpFailure& row = GetParam();
    if (row.bytes) {
        writeFile(row.file, *row.bytes);
    } else {
        removeFile(row.file);
    }
    start();
    // Exactly one box, the error of the broken file, with no further error or notice.
    EXPECT_EQ(boxes_.texts(), Lines{std::string(row.error)});
    EXPECT_EQ(form_->Memo1->color(), row.memoColour);
    EXPECT_EQ(form_->Memo1->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBackground,
    testing::Values(StartUpFailure{"PileBackgroundMissing", "blank.bmp", std::nullopt,
                                   "Datei blank.bmp kann nicht geöffnet werden.", TableGreen},
                    StartUpFailure{"PileBackgroundNoBitmap", "blank.bmp",
                                   std::string("GIF89a, not a bitmap"), "Bitmap ist ungültig.",
                                   TableGreen},
                    StartUpFailure{"TableMissing", "blank2.bmp", std::nullopt,
                                   "Datei blank2.bmp kann nicht geöffnet werden.", TableGreen},
                    StartUpFailure{"TableCutShort", "blank2.bmp",
                                   testcards::table().substr(0, 4000), "Stream-Lesefehler.",
                                   TableGreen}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
