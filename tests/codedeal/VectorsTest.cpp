// The tables in tests/data/code-deals.tsv, worked out by an implementation separate from the
// program's: every build deals them, the Windows one under wine and the browser's under Node.
#include "BonusPlay.h"
#include "CardTable.h"
#include "CheckLine.h"
#include "CodeDeal.h"
#include "Verdict.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// lineNumber counts every line of the file, comments and blank lines included, so a trace points
// at the row as it is seen in an editor.
struct Row {
    int lineNumber = 0;
    std::vector<std::string> fields; // the first is the row's kind
};

// std::getline gives an empty part between two separators in a row. A trailing separator gives no
// empty last part, and empty text gives no parts at all.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

std::vector<Row> rowsOf(const std::string& kind) {
    // CODE_DEALS_FILE is a macro the build must define as the path of the data file.
    std::ifstream file(CODE_DEALS_FILE);
    // EXPECT rather than ASSERT, because this is not a void function. An unreadable file records a
    // failure and falls through to an empty result.
    EXPECT_TRUE(file) << "cannot read " << CODE_DEALS_FILE;
    std::vector<Row> rows;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // A non-empty line always splits into at least one field, so front() has a kind to
        // compare.
        Row row{lineNumber, split(line, '\t')};
        if (row.fields.front() == kind) {
            rows.push_back(row);
        }
    }
    // Without this check, a missing or renamed kind would leave each caller's loop with nothing to
    // check, and the test would pass.
    EXPECT_FALSE(rows.empty()) << "no row of kind " << kind;
    return rows;
}

std::uint16_t cardOf(const std::string& name) {
    // "J" stands for the wild card, and every other name is read as a number. std::stoi throws on
    // a name that is not a number.
    return name == "J" ? WildCard : static_cast<std::uint16_t>(std::stoi(name));
}

std::vector<std::uint16_t> numbersOf(const std::string& field) {
    std::vector<std::uint16_t> numbers;
    // The numbers are separated by single spaces. A doubled space would give an empty word, and
    // std::stoi would throw on it.
    for (const std::string& word : split(field, ' ')) {
        numbers.push_back(cardOf(word));
    }
    return numbers;
}

std::uint32_t dealOf(const Row& row) {
    // Field 3 is the deal. It is read as unsigned long and narrowed to the 32 bits a deal number
    // has.
    return static_cast<std::uint32_t>(std::stoul(row.fields.at(3)));
}

// Fields 1 to 5 are code, name, deal, pile of the 2 and pile of the 1. The values are left for the
// caller, which reads them from field 6.
CheckLine lineOf(const Row& row) {
    CheckLine line;
    line.code = row.fields.at(1);
    line.name = row.fields.at(2);
    line.deal = dealOf(row);
    line.pileOfTwo = std::stoul(row.fields.at(4));
    line.pileOfOne = std::stoul(row.fields.at(5));
    return line;
}

TEST(CodeDealVectors, DealTheTablesOfTheFile) {
    for (const Row& row : rowsOf("deal")) {
        SCOPED_TRACE("line " + std::to_string(row.lineNumber));
        // The row holds the kind, code, name and deal, followed by one field of dealt cards per
        // pile.
        ASSERT_EQ(row.fields.size(), 4 + PileCount);
        const CardTable table = dealFromCode(row.fields[1], row.fields[2], dealOf(row));
        for (std::size_t p = 1; p <= PileCount; ++p) {
            // Piles are one-based, so pile p is in field 3 + p, and pile 1 starts at field 4.
            const std::vector<std::uint16_t> cards = numbersOf(row.fields[3 + p]);
            ASSERT_EQ(cards.size(), DealtPerPile);
            for (std::size_t s = 1; s <= DealtPerPile; ++s) {
                EXPECT_EQ(table.Piles[p][s], cards[s - 1]) << "pile " << p << ", slot " << s;
            }
            // A fresh deal fills slots 1 to DealtPerPile only, and the first bonus slot stays
            // empty until a bonus card is placed.
            EXPECT_EQ(table.Piles[p][FirstBonusSlot], EmptySlot);
        }
    }
}

// The line of each row's values holds; one that names any other values does not.
TEST(CodeDealVectors, GiveTheValuesOfTheFile) {
    for (const Row& row : rowsOf("values")) {
        SCOPED_TRACE("line " + std::to_string(row.lineNumber));
        ASSERT_EQ(row.fields.size(), 7U);
        CheckLine line = lineOf(row);
        const std::vector<std::uint16_t> values = numbersOf(row.fields[6]);
        ASSERT_EQ(values.size(), PileCount);
        // The size is asserted to be PileCount first, so the copy fills line.values exactly.
        std::copy(values.begin(), values.end(), line.values.begin());
        const BonusPlay play = placeBonusCards(dealFromCode(line.code, line.name, line.deal),
                                               line.pileOfTwo, line.pileOfOne);
        EXPECT_FALSE(play.refused);
        EXPECT_EQ(sortedValuesOf(play.table), line.values);
        EXPECT_EQ(verdictOn(line).kind, VerdictKind::Holds);
        // Lowering the smallest value by one keeps the list in rising order but no longer matches
        // the deal. The verdict must then turn from Holds to DoesNotHold.
        line.values.front() = static_cast<std::uint16_t>(line.values.front() - 1);
        EXPECT_EQ(verdictOn(line).kind, VerdictKind::DoesNotHold);
    }
}

TEST(CodeDealVectors, RefuseTheCardsOfTheFile) {
    for (const Row& row : rowsOf("refused")) {
        SCOPED_TRACE("line " + std::to_string(row.lineNumber));
        ASSERT_EQ(row.fields.size(), 7U);
        const CheckLine line = lineOf(row);
        const std::vector<std::uint16_t> refusal = numbersOf(row.fields[6]);
        ASSERT_EQ(refusal.size(), 2U);
        // The first number is the refused card, either 2 or 1, and it picks which pile field the
        // refusal names. The second number is the sum that card would have made.
        const std::size_t pile = refusal[0] == 2 ? line.pileOfTwo : line.pileOfOne;
        const Verdict verdict = verdictOn(line);
        EXPECT_EQ(verdict.kind, VerdictKind::DoesNotHold);
        // For example, the card 2, pile 2 and sum 19 give "Die 2 auf Stapel 2 ergäbe 19."
        EXPECT_EQ(verdict.finding, "Die " + std::to_string(refusal[0]) + " auf Stapel " +
                                       std::to_string(pile) + " ergäbe " +
                                       std::to_string(refusal[1]) + ".");
    }
}

} // namespace
