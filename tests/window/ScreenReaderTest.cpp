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

const QString DrawButtonKeys =
    QStringLiteral("Leertaste oder Eingabetaste: Karten ziehen. Tasten 1 bis 6: die Bonuskarte "
                   "auf Stapel 1 bis 6 legen. F1: Info, F2: Hilfe.");

// The six piles of the start order, as told with the first notice after the deal.
const QString DealtWithCoinOne = QStringLiteral(
    "Stapel 1 hat 1, 2, 3. Summe 6. Stapel 2 hat 3, 3, 4. Summe 10. Stapel 3 hat 4, 4, 4. "
    "Summe 12. Stapel 4 hat 5, 5, 5. Summe 15. Stapel 5 hat 5, 6, 6. Summe 17. Stapel 6 hat 6, "
    "6, Joker zählt 6. Summe 18.");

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
    EXPECT_EQ(descriptionOf(form_->Button1), DrawButtonKeys);
    EXPECT_TRUE(accessibleOf(form_->Button2)->state().invisible);
    EXPECT_FALSE(accessibleOf(form_->Button2)->state().focusable);
    EXPECT_EQ(nameOf(form_.get()), QStringLiteral("Quendelhof"));
    EXPECT_EQ(accessibleOf(form_.get())->role(), QAccessible::Window);
}

// A screen reader reads an alert's text from its label; the description is what it reads after
// it, so it is never the text again.
TEST_F(ScreenReader, NoticesAreAlertsThatTellTheirTextOnce) {
    struct Seen {
        QAccessible::Role role;
        QString description;
        QStringList labels;
    };
    std::vector<Seen> seen;
    const BoxLog boxes([&](const tk::ShownBox& box) {
        QAccessibleInterface* accessible = accessibleOf(&box.dialog);
        QStringList labels;
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (accessible->child(i)->role() == QAccessible::StaticText) {
                labels << accessible->child(i)->text(QAccessible::Name);
            }
        }
        seen.push_back({accessible->role(), accessible->text(QAccessible::Description), labels});
    });
    press(Qt::Key_F1);
    useCoin(1);
    click(form_->Button1);
    press(Qt::Key_F2);
    ASSERT_EQ(seen.size(), 3U);
    for (const Seen& box : seen) {
        EXPECT_EQ(box.role, QAccessible::AlertMessage);
        ASSERT_EQ(box.labels.size(), 1);
        EXPECT_NE(box.description, box.labels[0]);
    }
    EXPECT_TRUE(seen[0].labels[0].startsWith(QStringLiteral("ABOUT\nQuendelhof")));
    EXPECT_EQ(seen[0].description, QString());
    EXPECT_EQ(seen[1].labels[0], NoticeOfTwo);
    EXPECT_EQ(seen[1].description, DealtWithCoinOne);
    EXPECT_TRUE(seen[2].labels[0].startsWith(QStringLiteral("HILFE\nEigentlich")));
    EXPECT_EQ(seen[2].description, QString());
}

// The draw button has the focus when the window opens and again each time a notice closes: it
// names its keys only until the first notice, so that they are read once.
TEST_F(ScreenReader, TheDrawButtonNamesItsKeysUntilTheFirstNotice) {
    EXPECT_EQ(descriptionOf(form_->Button1), DrawButtonKeys);
    std::vector<QString> whileOpen;
    const BoxLog boxes(
        [&](const tk::ShownBox&) { whileOpen.push_back(descriptionOf(form_->Button1)); });
    press(Qt::Key_F1);
    EXPECT_EQ(whileOpen, std::vector<QString>{QString()});
    EXPECT_EQ(descriptionOf(form_->Button1), QString());
    useCoin(1);
    click(form_->Button1);
    EXPECT_EQ(descriptionOf(form_->Button1), QString());
}

// What a player who cannot see the table hears as it changes, with the start order dealt:
// piles 1,2,3 / 3,3,4 / 4,4,4 / 5,5,5 / 5,6,6 / 6,6,7.
TEST_F(ScreenReader, EveryChangeIsToldWithTheNextNoticeOrAtOnce) {
    std::vector<std::pair<QString, QString>> told; // each box's text and description
    const BoxLog boxes(
        [&](const tk::ShownBox& box) { told.emplace_back(box.text, box.description); });
    QWidget& notification = form_->announcer().notification();
    useCoin(1);
    click(form_->Button1);
    click(pile(6)); // 18: the 2 is taken back
    click(pile(1));
    ASSERT_EQ(told.size(), 4U);
    EXPECT_EQ(told[0], std::pair(NoticeOfTwo, DealtWithCoinOne));
    EXPECT_EQ(told[1], std::pair(OverTheLimit, QString()));
    EXPECT_EQ(told[2], std::pair(NoticeOfTwo, QString()));
    EXPECT_EQ(told[3],
              std::pair(NoticeOfOne, QStringLiteral("Die 2 liegt auf Stapel 1. Summe 8.")));
    EXPECT_EQ(descriptionOf(&notification), QString());

    // No notice follows the last card: the window tells it, with the six values.
    click(pile(2));
    EXPECT_EQ(told.size(), 4U);
    EXPECT_EQ(descriptionOf(&notification),
              QStringLiteral("Die 1 liegt auf Stapel 2. Summe 11. Die Werte sind 8, 11, 12, 15, "
                             "17, 18."));
    EXPECT_EQ(accessibleOf(&notification)->role(), QAccessible::Notification);
    EXPECT_FALSE(notification.isVisible());
    EXPECT_EQ(notification.focusPolicy(), Qt::NoFocus);
}

// A card picture that fails brings up its error box before the notice: the error box tells the
// deal, and the notice only its own text.
TEST_F(ScreenReader, TheFirstBoxAfterTheDealTellsIt) {
    removeFile(QStringLiteral("3.bmp"));
    std::vector<std::pair<QString, QString>> told;
    const BoxLog boxes(
        [&](const tk::ShownBox& box) { told.emplace_back(box.text, box.description); });
    useCoin(1);
    click(form_->Button1);
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[0], std::pair(QStringLiteral("Datei 3.bmp kann nicht geöffnet werden."),
                                 DealtWithCoinOne));
    EXPECT_EQ(told[1], std::pair(NoticeOfTwo, QString()));
}

// The text box reads its values when it takes the focus: its caret stands on the empty line
// after them.
TEST_F(ScreenReader, TheTextBoxDescribesItsValues) {
    EXPECT_EQ(descriptionOf(form_->Memo1), QString());
    useCoin(1);
    click(form_->Button1);
    EXPECT_EQ(descriptionOf(form_->Memo1), QStringLiteral("6, 10, 12, 15, 17, 18"));
    click(pile(1));
    EXPECT_EQ(descriptionOf(form_->Memo1), QStringLiteral("8, 10, 12, 15, 17, 18"));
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
