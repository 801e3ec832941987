#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialog>

#include <ostream>
#include <string>
#include <vector>

namespace {

QAccessibleInterface* accessibleOf(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(accessible, nullptr);
    return accessible;
}

QString nameOf(QWidget* control) {
    return accessibleOf(control)->text(QAccessible::Name);
}

QString descriptionOf(QWidget* control) {
    return accessibleOf(control)->text(QAccessible::Description);
}

class ScreenReader : public CardTableWindow {
protected:
    void SetUp() override {
        writePictureSet();
        start();
    }

    // What a screen reader reads for the six piles and the table, right now.
    QStringList descriptions() {
        QStringList texts;
        for (std::size_t p = 1; p <= PileCount; ++p) {
            texts << descriptionOf(pile(p));
        }
        texts << descriptionOf(form_->Image7);
        return texts;
    }
};

TEST_F(ScreenReader, NamesEveryControlAndTheWindow) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(nameOf(pile(p)), QStringLiteral("Stapel %1").arg(p));
        EXPECT_EQ(accessibleOf(pile(p))->role(), QAccessible::Graphic);
    }
    EXPECT_EQ(nameOf(form_->Image7), QStringLiteral("Tisch"));
    EXPECT_EQ(accessibleOf(form_->Image7)->role(), QAccessible::Graphic);
    EXPECT_EQ(nameOf(form_->Memo1), QStringLiteral("Werte"));
    EXPECT_EQ(accessibleOf(form_->Memo1)->role(), QAccessible::EditableText);
    EXPECT_EQ(nameOf(form_->Button1), QStringLiteral("Karten ziehen"));
    EXPECT_EQ(descriptionOf(form_->Button1),
              QStringLiteral("Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: die "
                             "Bonuskarte auf Stapel 1 bis 6 legen. F1: Info, F2: Hilfe."));
    EXPECT_TRUE(accessibleOf(form_->Button2)->state().invisible);
    EXPECT_FALSE(accessibleOf(form_->Button2)->state().focusable);
    EXPECT_EQ(nameOf(form_.get()), QStringLiteral("Quendelhof"));
    EXPECT_EQ(accessibleOf(form_.get())->role(), QAccessible::Window);
}

TEST_F(ScreenReader, NoticesAreAlertsWithTheirWholeText) {
    std::vector<std::pair<QAccessible::Role, QString>> seen;
    const BoxLog boxes([&](const tk::ShownBox& box) {
        QAccessibleInterface* accessible = accessibleOf(&box.dialog);
        seen.emplace_back(accessible->role(), accessible->text(QAccessible::Description));
    });
    useCoin(1);
    click(form_->Button1);
    press(Qt::Key_F2);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0], std::pair(QAccessible::AlertMessage, NoticeOfTwo));
    EXPECT_EQ(seen[1].first, QAccessible::AlertMessage);
    EXPECT_TRUE(seen[1].second.startsWith(QStringLiteral("HILFE\nEigentlich")));
    EXPECT_TRUE(seen[1].second.endsWith(QStringLiteral("\nkann auch kopiert werden.")));
}

struct TableCase {
    const char* name;
    unsigned coin;
    std::vector<std::size_t> pileClicks; // after the draw; none: no draw at all
    QStringList descriptions;            // piles 1 to 6, then the table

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

const QString Empty = QStringLiteral("leer");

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
    removeFile(QStringLiteral("3.bmp"));
    useCoin(0);
    click(form_->Button1);
    useCoin(1);
    std::vector<QStringList> readWhileOpen;
    const BoxLog boxes([&](const tk::ShownBox&) { readWhileOpen.push_back(descriptions()); });
    click(form_->Button1);

    const QStringList dealt{"1, 2, 3. Summe 6.",
                            "3, 3, 4. Summe 10.",
                            "4, 4, 4. Summe 12.",
                            "5, 5, 5. Summe 15.",
                            "5, 6, 6. Summe 17.",
                            "6, 6, Joker zählt 6. Summe 18.",
                            "Summen: 6, 10, 12, 15, 17, 18."};
    ASSERT_EQ(boxes.texts(), (QStringList{QStringLiteral("Datei 3.bmp kann nicht geöffnet werden."),
                                          NoticeOfTwo}));
    EXPECT_EQ(readWhileOpen, (std::vector<QStringList>{dealt, dealt}));
    EXPECT_EQ(descriptions(), dealt);
}

} // namespace
