#include "WindowFixture.h"

#include <QApplication>

#include <ostream>
#include <string>

namespace {

using StartUp = CardTableWindow;

// The window's tests compare with TableGreen itself; this pins its value independently.
TEST(TableLayout, TableGreenIsRed73Green153Blue70) {
    EXPECT_EQ(TableGreen, 0x00469949U);
    EXPECT_EQ(tk::qcolorOf(TableGreen), QColor(73, 153, 70));
}

TEST_F(StartUp, WindowIsTheSizeOfItsVisibleControlsWithItsCaption) {
    writePictureSet();
    start();
    EXPECT_EQ(form_->size(), QSize(529, 233));
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Quendelhof"));
    EXPECT_EQ(form_->pos(), QPoint(192, 114));
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(StartUp, ControlsAreCreatedInOrderWithTheirPlacesAndCaptions) {
    writePictureSet();
    start();
    const std::vector<std::pair<QWidget*, QRect>> expected{
        {form_->Image7, {0, 32, 529, 201}},   {form_->Image1, {0, 32, 71, 172}},
        {form_->Image2, {80, 32, 71, 172}},   {form_->Image3, {160, 32, 71, 172}},
        {form_->Image4, {240, 32, 71, 172}},  {form_->Image5, {320, 32, 71, 172}},
        {form_->Image6, {400, 32, 71, 172}},  {form_->Button1, {0, 0, 529, 33}},
        {form_->Button2, {200, 232, 75, 25}}, {form_->Memo1, {488, 72, 33, 97}},
    };
    QList<QWidget*> created = form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Before them, and below them all, the form's own notification for a screen reader, which
    // is never on the screen.
    ASSERT_FALSE(created.isEmpty());
    EXPECT_EQ(created.takeFirst(), &form_->announcer().notification());
    EXPECT_TRUE(form_->announcer().notification().isHidden());
    ASSERT_EQ(created.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(created[static_cast<qsizetype>(i)], expected[i].first) << "control " << i;
        EXPECT_EQ(expected[i].first->geometry(), expected[i].second) << "control " << i;
    }
    EXPECT_EQ(form_->Button1->text(), QStringLiteral("Karten ziehen"));
    EXPECT_EQ(form_->Button2->text(), QStringLiteral("anzeigen"));
    EXPECT_FALSE(form_->Button2->isVisible());
}

TEST_F(StartUp, PicturesComeFromTheFolderAndTheMemoTakesTheTableColour) {
    writePictureSet();
    start();
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(pile(p)->picture().width(), 71);
        EXPECT_EQ(pile(p)->canvas().pixelAt(35, 86), testcards::PileBackground);
    }
    EXPECT_EQ(form_->Image7->canvas().pixelAt(264, 100), testcards::Table);
    EXPECT_EQ(form_->Memo1->color(), testcards::Table);
    EXPECT_EQ(form_->Memo1->text(), QString());
}

TEST_F(StartUp, EveryPileHasItsOwnCopyOfThePileBackground) {
    writePictureSet();
    start();
    pile(3)->canvas().setBrushColor(TableGreen);
    pile(3)->canvas().drawRectangle(-10, -10, 100, 200);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        const tk::Color expected = p == 3 ? TableGreen : testcards::PileBackground;
        EXPECT_EQ(pile(p)->canvas().pixelAt(35, 86), expected) << "pile " << p;
    }
}

TEST_F(StartUp, DrawButtonHasTheFocusAndArrowsAndTabMoveItToTheMemo) {
    writePictureSet();
    start();
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);
    press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), form_->Memo1);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_->Memo1);
    EXPECT_TRUE(boxes_.boxes().empty());
}

// A start in a folder without the pictures: one error box, before the window shows; then the
// window works with the memo cleared in its own green.
TEST_F(StartUp, InAnEmptyFolderShowsOneErrorAndTheWindowStillWorks) {
    bool windowShownDuringBox = true;
    {
        BoxLog startUp([&](const tk::ShownBox&) {
            const auto windows = QApplication::topLevelWidgets();
            windowShownDuringBox = std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
                return dynamic_cast<TForm1*>(w) != nullptr && w->isVisible();
            });
        });
        start();
        ASSERT_EQ(startUp.boxes().size(), 1U);
        const BoxLog::Entry& box = startUp.boxes().front();
        EXPECT_EQ(box.text, QStringLiteral("Datei blank.bmp kann nicht geöffnet werden."));
        EXPECT_EQ(box.icon, tk::BoxIcon::Error);
        EXPECT_EQ(box.title, QStringLiteral("Quendelhof"));
    }
    EXPECT_FALSE(windowShownDuringBox);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->size(), QSize(529, 233));
    EXPECT_EQ(form_->Memo1->text(), QString());
    EXPECT_EQ(form_->Memo1->color(), TableGreen);
    EXPECT_EQ(QApplication::focusWidget(), form_->Button1);

    writePictureSet();
    useCoin(1);
    click(form_->Button1);
    EXPECT_EQ(boxes_.texts(), QStringList{QStringLiteral("Es ist noch eine 2 hinzuzufügen")});
    EXPECT_EQ(memoLines(), (QStringList{"6", "10", "12", "15", "17", "18"}));
    // The piles had no picture and got a white one of their own size, now painted over.
    EXPECT_EQ(pile(1)->picture().height(), 172);
    EXPECT_TRUE(strayColoursOfPile(1).empty());
}

struct StartUpFailure {
    const char* name;
    const char* file;
    QByteArray bytes;
    const char* error;
    tk::Color memoColour;

    friend void PrintTo(const StartUpFailure& row, std::ostream* out) { *out << row.name; }
};

class BrokenBackground : public CardTableWindow,
                         public testing::WithParamInterface<StartUpFailure> {};

TEST_P(BrokenBackground, IsReportedAndTheRestOfTheStartIsSkipped) {
    writePictureSet();
    const StartUpFailure& row = GetParam();
    if (row.bytes.isNull()) {
        removeFile(QString::fromLatin1(row.file));
    } else {
        writeFile(QString::fromLatin1(row.file), row.bytes);
    }
    start();
    EXPECT_EQ(boxes_.texts(), QStringList{QString::fromUtf8(row.error)});
    EXPECT_EQ(form_->Memo1->color(), row.memoColour);
    EXPECT_EQ(form_->Memo1->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenBackground,
    testing::Values(StartUpFailure{"PileBackgroundMissing", "blank.bmp", QByteArray(),
                                   "Datei blank.bmp kann nicht geöffnet werden.", TableGreen},
                    StartUpFailure{"PileBackgroundNoBitmap", "blank.bmp",
                                   QByteArray("GIF89a, not a bitmap"), "Bitmap ist ungültig.",
                                   TableGreen},
                    StartUpFailure{"TableMissing", "blank2.bmp", QByteArray(),
                                   "Datei blank2.bmp kann nicht geöffnet werden.", TableGreen},
                    StartUpFailure{"TableCutShort", "blank2.bmp", testcards::table().left(4000),
                                   "Stream-Lesefehler.", TableGreen}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
