#include "TableDescriptions.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

const std::string Empty = "leer";

bool isEmpty(const Pile& pile) {
    return std::all_of(pile.begin(), pile.end(),
                       [](std::uint16_t card) { return card == EmptySlot; });
}

// What the wild card counts, taken from the engine's own total: whatever the other cards of
// the pile do not add up to (a pile holds at most one wild card).
int wildCardValueOf(const Pile& pile, std::uint16_t total) {
    int others = 0;
    for (const std::uint16_t card : pile) {
        if (card != WildCard) {
            others += card;
        }
    }
    return total - others;
}

std::string cardText(const Pile& pile, std::size_t slot, std::uint16_t total) {
    const std::uint16_t card = pile[slot];
    const std::string face = card == WildCard
                                 ? "Joker zählt " + std::to_string(wildCardValueOf(pile, total))
                                 : std::to_string(card);
    return slot >= FirstBonusSlot ? "Bonus " + face : face;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

std::string pileText(const Pile& pile, std::uint16_t total) {
    if (isEmpty(pile)) {
        return Empty;
    }
    std::vector<std::string> cards;
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        if (pile[s] != EmptySlot) {
            cards.push_back(cardText(pile, s, total));
        }
    }
    return joined(cards) + ". Summe " + std::to_string(total) + ".";
}

} // namespace

std::string pileName(std::size_t pile) {
    return "Stapel " + std::to_string(pile);
}

TableDescription describeTable(const CardTable& table) {
    // Scored on a copy: the table's own Sums may still be those of the last refresh.
    CardTable scored = table;
    ScorePiles(scored);
    TableDescription description;
    std::vector<std::string> totals;
    bool allEmpty = true;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        description.piles[p] = pileText(scored.Piles[p], scored.Sums[p]);
        totals.push_back(std::to_string(scored.Sums[p]));
        allEmpty = allEmpty && isEmpty(scored.Piles[p]);
    }
    description.totals = allEmpty ? Empty : "Summen: " + joined(totals) + ".";
    if (!allEmpty) {
        std::vector<std::uint16_t> sorted(scored.Sums.begin(), scored.Sums.end());
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::string> values;
        values.reserve(sorted.size());
        for (const std::uint16_t total : sorted) {
            values.push_back(std::to_string(total));
        }
        description.values = joined(values);
    }
    return description;
}
