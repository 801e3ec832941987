/*
 * Formats each pile of a card table as one text line. Both public functions share one builder, and
 * a flag chooses between the bare deal and the scored form with bonus cards and the pile's total.
 */
#include "PileLines.h"

namespace {

std::string cardName(std::uint16_t card) {
    return card == WildCard ? "Joker" : std::to_string(card);
}

std::string pileLines(const CardTable& table, bool scored) {
    std::string lines;
    // Piles and slots are counted from 1 here, so index 0 of each is never read by this loop.
    for (std::size_t p = 1; p <= PileCount; ++p) {
        lines += "Stapel " + std::to_string(p) + ": ";
        for (std::size_t s = 1; s <= DealtPerPile; ++s) {
            lines += (s > 1 ? ", " : "") + cardName(table.Piles[p][s]);
        }
        if (scored) {
            for (std::size_t s = FirstBonusSlot; s <= SlotsPerPile; ++s) {
                if (table.Piles[p][s] != EmptySlot) {
                    lines += ", Bonus " + std::to_string(table.Piles[p][s]);
                }
            }
            lines += " (Summe " + std::to_string(table.Sums[p]) + ")";
        }
        lines += '\n';
    }
    return lines;
}

} // namespace

std::string dealtPileLines(const CardTable& table) {
    return pileLines(table, false);
}

std::string scoredPileLines(const CardTable& table) {
    return pileLines(table, true);
}
