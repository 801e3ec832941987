/*
 * Builds the German screen-reader texts of a table: each pile's cards and total, the totals in
 * pile order, and the same totals sorted. A pile's text takes its slots in order and skips the
 * empty ones. A wild card is told by the value it counts for, and a card in a bonus slot is marked
 * as a bonus card.
 */
#include "TableDescriptions.h"

#include "Values.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const std::string Empty = "leer";

bool isEmpty(const Pile& pile) {
    return std::all_of(pile.begin(), pile.end(),
                       [](std::uint16_t card) { return card == EmptySlot; });
}

std::string cardText(const Pile& pile, std::size_t slot) {
    const std::uint16_t card = pile[slot];
    // A wild card reads with the value that wildCardValue gives it in this pile, for example
    // "Joker zählt 6".
    const std::string face = card == WildCard ? "Joker zählt " + std::to_string(wildCardValue(pile))
                                              : std::to_string(card);
    // Slots from FirstBonusSlot on hold the bonus cards, so a 2 there reads "Bonus 2".
    return slot >= FirstBonusSlot ? "Bonus " + face : face;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // The first part goes in bare and each later part after ", ": {"6", "1"} gives "6, 1", and
        // an empty list gives "".
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

std::string pileText(const Pile& pile) {
    // A pile with nothing but empty slots reads "leer", with no total.
    if (isEmpty(pile)) {
        return Empty;
    }
    std::vector<std::string> cards;
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        if (pile[s] != EmptySlot) {
            cards.push_back(cardText(pile, s));
        }
    }
    return joined(cards) + ". Summe " + std::to_string(pileTotal(pile)) + ".";
}

} // namespace

std::string pileName(std::size_t pile) {
    return "Stapel " + std::to_string(pile);
}

// The totals are scored from the cards, never read from Sums: the window describes the table
// before its refresh scores it, while Sums may still hold the last table's totals or those
// with a card that was taken back.
TableDescription describeTable(const CardTable& table) {
    TableDescription description;
    std::vector<std::string> totals;
    bool allEmpty = true;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        description.piles[p] = pileText(table.Piles[p]);
        totals.push_back(std::to_string(pileTotal(table.Piles[p])));
        // Totals are gathered for empty piles too; only when every pile is empty does "leer" stand
        // in for the whole line.
        allEmpty = allEmpty && isEmpty(table.Piles[p]);
    }
    description.totals = allEmpty ? Empty : "Summen: " + joined(totals) + ".";
    // Before the first draw, values stays an empty string.
    if (!allEmpty) {
        std::vector<std::string> values;
        for (const std::uint16_t value : sortedValues(table)) {
            values.push_back(std::to_string(value));
        }
        description.values = joined(values);
    }
    return description;
}
