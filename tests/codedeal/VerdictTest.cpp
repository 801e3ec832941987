/*
 * Checks verdictOnCheckLine, which reads a check-line text and replays its deal. It returns a
 * Verdict with a kind (Holds, DoesNotHold or Unreadable), a headline, a finding, and text()
 * joining the two with a space. A table is included for each readable line. A line that holds
 * repeats its values. A line that does not hold states the values its deal really gives, or the
 * card that would be refused. An unreadable line passes on the reader's message after its own
 * headline.
 */
#include "Verdict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// piles holds two digits: the first is the pile of the 2, and the second the pile of the 1. For
// example, "35" puts the 2 on pile 3 and the 1 on pile 5. Only one-digit piles can be written this
// way.
std::string lineOf(const std::string& code, const std::string& name, const std::string& deal,
                   const std::string& piles, const std::string& values) {
    return "Quendelhof-Prüfzeile 1 · Code " + code + " · Name " + name + " · Zug " + deal +
           " · 2 auf Stapel " + piles.substr(0, 1) + " · 1 auf Stapel " + piles.substr(1, 1) +
           " · Werte " + values;
}

struct Case {
    const char* name;
    std::string line;
    VerdictKind kind;
    std::string text;
};

TEST(VerdictOnCheckLine, SaysWhetherTheLineHoldsAndWhatItFound) {
    using enum VerdictKind;
    const std::string table1 = "9, 12, 14, 14, 15, 16";
    // The finding shows the name as entered (GRAUWOLF) but the code trimmed. When the line does
    // not hold, the finding gives the six values that the code, name, deal and piles really
    // produce. When a card is refused, it gives the card, the pile and the sum instead of values.
    const std::vector<Case> rows{
        {"Holds", lineOf("Eberesche", "Grauwolf", "1", "35", table1), Holds,
         "Die Prüfzeile stimmt. Zug 1 für Grauwolf mit Code Eberesche: 9, 12, 14, 14, 15, 16."},
        // The line names what was entered; the table is that of the normalised texts.
        {"HoldsAsEntered", lineOf("  Eberesche ", "GRAUWOLF", "1", "35", table1), Holds,
         "Die Prüfzeile stimmt. Zug 1 für GRAUWOLF mit Code Eberesche: 9, 12, 14, 14, 15, 16."},
        // The 2 on pile 5 and the 1 on pile 3 give the same six values.
        {"HoldsWithThePilesSwapped", lineOf("Eberesche", "Grauwolf", "1", "53", table1), Holds,
         "Die Prüfzeile stimmt. Zug 1 für Grauwolf mit Code Eberesche: 9, 12, 14, 14, 15, 16."},
        {"OtherValues", lineOf("Eberesche", "Grauwolf", "1", "35", "9, 12, 14, 14, 15, 17"),
         DoesNotHold,
         "Die Prüfzeile stimmt nicht. Zug 1 für Grauwolf mit Code Eberesche ergibt mit der 2 auf "
         "Stapel 3 und der 1 auf Stapel 5: 9, 12, 14, 14, 15, 16."},
        {"AnotherDeal", lineOf("Eberesche", "Grauwolf", "2", "35", table1), DoesNotHold,
         "Die Prüfzeile stimmt nicht. Zug 2 für Grauwolf mit Code Eberesche ergibt mit der 2 auf "
         "Stapel 3 und der 1 auf Stapel 5: 10, 12, 13, 14, 15, 17."},
        {"AnotherName", lineOf("Eberesche", "Grauwölfin", "1", "35", table1), DoesNotHold,
         "Die Prüfzeile stimmt nicht. Zug 1 für Grauwölfin mit Code Eberesche ergibt mit der 2 auf "
         "Stapel 3 und der 1 auf Stapel 5: 9, 12, 14, 14, 14, 18."},
        {"TheOneRefused", lineOf("Eberesche", "Grauwolf", "1", "11", table1), DoesNotHold,
         "Die Prüfzeile stimmt nicht. Die 1 auf Stapel 1 ergäbe 19."},
        {"TheTwoRefused", lineOf("Eberesche", "Grauwolf", "5", "24", table1), DoesNotHold,
         "Die Prüfzeile stimmt nicht. Die 2 auf Stapel 2 ergäbe 19."},
        {"AnotherVersion",
         "Quendelhof-Prüfzeile 2 · Code Eberesche · Name Grauwolf · Zug 1 · 2 auf Stapel 3",
         Unreadable,
         "Die Prüfzeile ist unlesbar. Das 1. Feld nennt die Version 2; gelesen wird nur die "
         "Version 1."},
        {"AValueOver18", lineOf("Eberesche", "Grauwolf", "1", "35", "9, 12, 14, 14, 15, 19"),
         Unreadable,
         "Die Prüfzeile ist unlesbar. Das 7. Feld nennt den Wert 19, doch keine Summe darf 18 "
         "übersteigen."},
        {"ValuesOutOfOrder", lineOf("Eberesche", "Grauwolf", "1", "35", "16, 15, 14, 14, 12, 9"),
         Unreadable,
         "Die Prüfzeile ist unlesbar. Das 7. Feld nennt die Werte nicht der Größe nach, die "
         "kleinste zuerst: 16 vor 15."},
        {"APileOutsideTheTable", lineOf("Eberesche", "Grauwolf", "1", "75", table1), Unreadable,
         "Die Prüfzeile ist unlesbar. Das 5. Feld sollte „2 auf Stapel N“ lauten (N von 1 bis 6), "
         "es lautet „2 auf Stapel 7“."},
    };
    for (const Case& row : rows) {
        const Verdict verdict = verdictOnCheckLine(row.line);
        EXPECT_EQ(verdict.kind, row.kind) << row.name;
        EXPECT_EQ(verdict.text(), row.text) << row.name;
        // Only an unreadable line comes without a table. A line that does not hold still carries
        // the table it was checked against.
        EXPECT_EQ(verdict.table.has_value(), row.kind != Unreadable) << row.name;
    }
}

// The table comes with the verdict so that it can be shown: the cards that fit on it, the
// refused one not.
TEST(VerdictOnCheckLine, GivesTheTableWithTheCardsThatFit) {
    const Verdict holds =
        verdictOnCheckLine(lineOf("Eberesche", "Grauwolf", "1", "35", "9, 12, 14, 14, 15, 16"));
    ASSERT_TRUE(holds.table);
    // Pile 3 is the three dealt cards with the 2 in the first bonus slot, and the slot after it is
    // still empty.
    EXPECT_EQ(holds.table->Piles[3], Pile({5, 3, WildCard, 2, EmptySlot}));
    // 3+6+4+1 = 14, the total shown for pile 5.
    EXPECT_EQ(holds.table->Piles[5], Pile({3, 6, 4, 1, EmptySlot}));
    EXPECT_EQ(holds.table->Sums, (OneBased<std::uint16_t, PileCount>({16, 9, 15, 12, 14, 14})));

    const Verdict refused =
        verdictOnCheckLine(lineOf("Eberesche", "Grauwolf", "1", "11", "9, 12, 14, 14, 15, 16"));
    ASSERT_TRUE(refused.table);
    // With "11", the 2 fits on pile 1 (6+4+6+2 = 18), but the 1 would make 19. The table shows the
    // 2 and leaves out the refused 1.
    EXPECT_EQ(refused.table->Piles[1], Pile({6, 4, 6, 2, EmptySlot}));
    EXPECT_EQ(refused.table->Sums[1], 18);
}

TEST(VerdictOnCheckLine, SplitsItsTextIntoTheSentenceAndTheFinding) {
    // "Hallo" fails at the prefix, so the headline is the unreadable sentence and the finding is
    // the reader's own message.
    const Verdict verdict = verdictOnCheckLine("Hallo");
    EXPECT_EQ(verdict.headline, "Die Prüfzeile ist unlesbar.");
    EXPECT_EQ(verdict.finding, "Die Zeile beginnt nicht mit „Quendelhof-Prüfzeile“.");
    EXPECT_EQ(verdict.text(), verdict.headline + " " + verdict.finding);
}

} // namespace
