#include "WindowFixture.h"

#include "TableTexts.h"

#include <QApplication>

#include <ostream>
#include <string>

namespace {

const QStringList AboutLines{
    "ABOUT",
    "Quendelhof",
    "<-------------------------------------------->",
    "Version 2.1",
    "Idee: eine alte Würfelrunde",
    "Programmierung: das Quendelhof-Team",
    "Grafiken: Alle selbst gezeichnet ;)",
    "Datum: 22.06.2005",
    "",
    "(F2 für die echte Hilfe)",
};

const QStringList HelpLines{
    "HILFE",
    "Eigentlich sollte das Programm intuitiv funktionieren...",
    "",
    "Wie es geht:",
    "Als erstes klickt man auf \"Karten ziehen\", dadurch",
    "werden die Karten gemischt und auf sechs Stapel",
    "verteilt. Automatisch erscheint eine Benachrichtigung,",
    "dass noch 2 Punkte zu verteilen sind. Dies geschieht",
    "einfach durch klicken auf den entsprechenden Stapel.",
    "",
    "Rechts neben den sechs Stapeln",
    "ist noch ein Textfeld mit den",
    "sortierten Werten. Vor dort aus",
    "kann auch kopiert werden.",
};

// Every line feed is followed by a carriage return, every carriage return follows a line feed,
// and the text neither starts nor ends with a break.
void expectLinesBrokenWithLineFeedThenCarriageReturn(const QString& text,
                                                     const QStringList& lines) {
    EXPECT_EQ(text.count(u'\n'), lines.size() - 1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ASSERT_LT(i + 1, text.size()) << "a line feed at the very end";
            EXPECT_EQ(text[i + 1], u'\r') << "after the line feed at " << i;
        }
        if (text[i] == u'\r') {
            EXPECT_TRUE(i > 0 && text[i - 1] == u'\n') << "a lone carriage return at " << i;
        }
    }
    EXPECT_EQ(text.split(QStringLiteral("\n\r")), lines);
}

// The boxes show each such pair as one break (the box tests prove that).
TEST(HelpTexts, BreakTheirLinesWithLineFeedThenCarriageReturn) {
    expectLinesBrokenWithLineFeedThenCarriageReturn(aboutText(), AboutLines);
    expectLinesBrokenWithLineFeedThenCarriageReturn(helpText(), HelpLines);
}

struct HelpKey {
    const char* name;
    bool inMemo;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const QStringList* lines;

    friend void PrintTo(const HelpKey& row, std::ostream* out) { *out << row.name; }
};

class HelpKeys : public CardTableWindow, public testing::WithParamInterface<HelpKey> {};

TEST_P(HelpKeys, ShowTheirTextLineForLineWhereverTheFocusIs) {
    writePictureSet();
    start();
    const HelpKey& row = GetParam();
    if (row.inMemo) {
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), form_->Memo1);
    }
    press(row.key, row.modifiers);

    ASSERT_EQ(boxes_.boxes().size(), 1U);
    const BoxLog::Entry& box = boxes_.boxes().front();
    EXPECT_EQ(box.text.split(u'\n'), *row.lines);
    EXPECT_EQ(box.icon, tk::BoxIcon::None);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.title, QStringLiteral("Quendelhof"));
    EXPECT_EQ(form_->Memo1->text(), QString()); // the key typed nothing
    EXPECT_EQ(table_.BonusLeft, 0);             // and dealt nothing
}

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Alt = Qt::AltModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpKeys,
    testing::Values(HelpKey{"F1OnButton", false, Qt::Key_F1, {}, &AboutLines},
                    HelpKey{"F2OnButton", false, Qt::Key_F2, {}, &HelpLines},
                    HelpKey{"F1InMemo", true, Qt::Key_F1, {}, &AboutLines},
                    HelpKey{"F2InMemo", true, Qt::Key_F2, {}, &HelpLines},
                    HelpKey{"ShiftF1OnButton", false, Qt::Key_F1, Shift, &AboutLines},
                    HelpKey{"CtrlF2OnButton", false, Qt::Key_F2, Ctrl, &HelpLines},
                    HelpKey{"AltF1InMemo", true, Qt::Key_F1, Alt, &AboutLines},
                    HelpKey{"ShiftCtrlAltF2InMemo", true, Qt::Key_F2, Shift | Ctrl | Alt,
                            &HelpLines},
                    HelpKey{"CtrlAltF1OnButton", false, Qt::Key_F1, Ctrl | Alt, &AboutLines}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardTableWindow, OtherKeysTypeIntoTheMemoAndShowNothing) {
    writePictureSet();
    start();
    press(Qt::Key_Tab);
    press(Qt::Key_1);
    press(Qt::Key_7);
    press(Qt::Key_F3);
    EXPECT_EQ(form_->Memo1->text(), QStringLiteral("17"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

} // namespace
