/*
 * Tests the card table window's help keys F1 and F2 and the texts behind them. aboutText and
 * helpText must break every line with the pair LF then CR, and splitting on that pair must give
 * the expected line tables. A parameterised test presses each key with several modifier sets, from
 * the button or from the memo, and expects exactly one message box whose logged text splits on
 * single LFs into the same lines. A final test shows that other keys reach the memo and open no
 * message box.
 */
#include "WindowFixture.h"

#include "TableTexts.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace {

// Splits at every occurrence of a non-empty separator; for example "a\n\rb" with "\n\r" gives
// {"a", "b"}, a text without the separator gives itself alone, and a separator at the end gives a
// trailing empty part.
Lines split(const std::string& text, const std::string& separator) {
    Lines parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos;
         end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The lines F1 must show, empty line included.
const Lines AboutLines{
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

// The lines F2 must show.
const Lines HelpLines{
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
void expectLinesBrokenWithLineFeedThenCarriageReturn(const std::string& text, const Lines& lines) {
    // One LF per break means no line holds a break of its own.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
              lines.size() - 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // Stops before reading past the end when the text ends in LF.
            ASSERT_LT(i + 1, text.size()) << "a line feed at the very end";
            EXPECT_EQ(text[i + 1], '\r') << "after the line feed at " << i;
        }
        if (text[i] == '\r') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\n') << "a lone carriage return at " << i;
        }
    }
    // Checks that the lines themselves match, beyond their breaks.
    EXPECT_EQ(split(text, "\n\r"), lines);
}

// The boxes show each such pair as one break (the box tests prove that).
TEST(HelpTexts, BreakTheirLinesWithLineFeedThenCarriageReturn) {
    expectLinesBrokenWithLineFeedThenCarriageReturn(aboutText(), AboutLines);
    expectLinesBrokenWithLineFeedThenCarriageReturn(helpText(), HelpLines);
}

// inMemo moves the focus to the memo before the key; lines points at the expected table.
struct HelpKey {
    const char* name;
    bool inMemo;
    tk::KeyCode key;
    tk::ShiftState shift;
    const Lines* lines;

    friend void PrintTo(const HelpKey& row, std::ostream* out) { *out << row.name; }
};

class HelpKeys : public CardTableWindow, public testing::WithParamInterface<HelpKey> {};

TEST_P(HelpKeys, ShowTheirTextLineForLineWhereverTheFocusIs) {
    writePictureSet();
    start();
    const HelpKey& row = GetParam();
    if (row.inMemo) {
        // One Tab moves the focus from the deal button to the memo.
        press(tk::vk::Tab);
        ASSERT_EQ(focused(), form_->Memo1);
    }
    press(row.key, row.shift);

    ASSERT_EQ(boxes_.boxes().size(), 1U);
    const BoxLog::Entry& box = boxes_.boxes().front();
    // The logged box text holds a single LF per break.
    EXPECT_EQ(split(box.text, "\n"), *row.lines);
    EXPECT_EQ(box.icon, tk::BoxIcon::None);
    EXPECT_EQ(box.buttons, Lines{std::string("OK")});
    EXPECT_EQ(box.title, std::string("Quendelhof"));
    EXPECT_EQ(form_->Memo1->text(), ""); // the key typed nothing
    EXPECT_EQ(table_.BonusLeft, 0);      // and dealt nothing
}

// Modifier sets; none of them changes which text comes up.
constexpr tk::ShiftState Shift{.shift = true};
constexpr tk::ShiftState Ctrl{.ctrl = true};
constexpr tk::ShiftState Alt{.alt = true};
constexpr tk::ShiftState CtrlAlt{.alt = true, .ctrl = true};
constexpr tk::ShiftState ShiftCtrlAlt{.shift = true, .alt = true, .ctrl = true};

INSTANTIATE_TEST_SUITE_P(
    Keys, HelpKeys,
    testing::Values(HelpKey{"F1OnButton", false, tk::vk::F1, {}, &AboutLines},
                    HelpKey{"F2OnButton", false, tk::vk::F2, {}, &HelpLines},
                    HelpKey{"F1InMemo", true, tk::vk::F1, {}, &AboutLines},
                    HelpKey{"F2InMemo", true, tk::vk::F2, {}, &HelpLines},
                    HelpKey{"ShiftF1OnButton", false, tk::vk::F1, Shift, &AboutLines},
                    HelpKey{"CtrlF2OnButton", false, tk::vk::F2, Ctrl, &HelpLines},
                    HelpKey{"AltF1InMemo", true, tk::vk::F1, Alt, &AboutLines},
                    HelpKey{"ShiftCtrlAltF2InMemo", true, tk::vk::F2, ShiftCtrlAlt, &HelpLines},
                    HelpKey{"CtrlAltF1OnButton", false, tk::vk::F1, CtrlAlt, &AboutLines}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardTableWindow, OtherKeysTypeIntoTheMemoAndShowNothing) {
    writePictureSet();
    start();
    press(tk::vk::Tab);
    press('1');
    press('7');
    // A key code two above F1 is neither help key: it shows no message box and types nothing into
    // the memo.
    press(tk::vk::F1 + 2);
    EXPECT_EQ(form_->Memo1->text(), std::string("17"));
    EXPECT_TRUE(boxes_.boxes().empty());
}

} // namespace
