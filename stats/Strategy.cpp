/*
 * Turns each bonus strategy into the order in which the piles are clicked, and places the bonus
 * cards the way the window takes clicks. Each click goes through AddBonusCard and is followed by
 * refreshTable. The click order is worked out again for each card, on the table as it is at that
 * moment. addPlayedTable plays a copy of a drawn table and adds three things into a CardTally,
 * each by a weight so that the exact count and the simulation share it: the sorted totals, the
 * number of refused clicks, and whether both cards landed on one pile.
 */
#include "Strategy.h"

#include <algorithm>
#include <numeric>

namespace {

// The order must follow the enumerators, because indexOf uses the enum value as the index: Highest
// is 0 and maps to "highest".
constexpr std::array<std::string_view, AllStrategies.size()> StrategyNames{"highest", "lowest",
                                                                           "spread"};

std::size_t indexOf(BonusStrategy strategy) {
    return static_cast<std::size_t>(strategy);
}

bool holdsBonusCard(const Pile& pile) {
    return pile[FirstBonusSlot] != EmptySlot;
}

// Piles 1 to 6 ordered by `before`; equal piles keep their order, so the leftmost comes first.
// Sorted by insertion, which is stable and, for six piles, needs no buffer as std::stable_sort
// does.
template <typename Before> ClickOrder pilesOrdered(Before&& before) {
    ClickOrder order{};
    std::iota(order.begin(), order.end(), std::size_t{1});
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::size_t pile = order[i];
        std::size_t j = i;
        // The strict comparison stops at an equal pile, which keeps the sort stable. With Lowest
        // and sums 10, 12, 10 on piles 1 to 3, the order begins 1, 3, 2.
        for (; j > 0 && before(pile, order[j - 1]); --j) {
            order[j] = order[j - 1];
        }
        order[j] = pile;
    }
    return order;
}

} // namespace

std::string_view nameOf(BonusStrategy strategy) {
    return StrategyNames[indexOf(strategy)];
}

std::optional<BonusStrategy> strategyNamed(std::string_view name) {
    for (const BonusStrategy strategy : AllStrategies) {
        if (nameOf(strategy) == name) {
            return strategy;
        }
    }
    return std::nullopt;
}

ClickOrder clickOrder(const CardTable& table, BonusStrategy strategy) {
    const auto& sums = table.Sums;
    switch (strategy) {
    case BonusStrategy::Highest:
        return pilesOrdered([&](std::size_t a, std::size_t b) { return sums[a] > sums[b]; });
    case BonusStrategy::Lowest:
        return pilesOrdered([&](std::size_t a, std::size_t b) { return sums[a] < sums[b]; });
    case BonusStrategy::Spread:
        // The pile that took the 2 comes last, so the 1 goes on another pile.
        return pilesOrdered([&](std::size_t a, std::size_t b) {
            const bool aHolds = holdsBonusCard(table.Piles[a]);
            const bool bHolds = holdsBonusCard(table.Piles[b]);
            // Piles that hold no bonus card come first. Before the 2 is placed no pile holds one,
            // so the order is plain lowest-first.
            return aHolds != bHolds ? bHolds : sums[a] < sums[b];
        });
    }
    // Reached only for an out-of-range value, and gives the piles in their plain order.
    return pilesOrdered([](std::size_t a, std::size_t b) { return a < b; });
}

void refreshTable(CardTable& table) {
    // Scoring comes before the countdown, in the same order the window uses.
    ScorePiles(table);
    CountDownBonus(table);
}

void dealShuffledDeck(CardTable& table) {
    DealPiles(table);
    StartBonusCountdown(table);
    refreshTable(table);
}

unsigned placeBonusCards(CardTable& table, BonusStrategy strategy) {
    unsigned refused = 0;
    // A card counts as placed when AddBonusCard changes BonusLeft; its return value adds to the
    // refused clicks.
    while (table.BonusLeft > 0) {
        const std::uint16_t card = table.BonusLeft;
        for (const std::size_t pile : clickOrder(table, strategy)) {
            refused += AddBonusCard(table, pile);
            refreshTable(table);
            // The first pile that takes the card ends the pass, and the next card gets a new
            // order.
            if (table.BonusLeft != card) {
                break;
            }
        }
        // Every pile refused the card: it stays in hand, and nothing more can be placed.
        if (table.BonusLeft == card) {
            // Without this break BonusLeft would never change, and the loop would never end.
            break;
        }
    }
    return refused;
}

SixValues sortedValues(const CardTable& table) {
    SixValues values{};
    std::copy(table.Sums.begin(), table.Sums.end(), values.begin());
    std::sort(values.begin(), values.end());
    return values;
}

CardTally& operator+=(CardTally& tally, const CardTally& other) {
    tally.values += other.values;
    for (std::size_t i = 0; i < tally.refusals.size(); ++i) {
        tally.refusals[i] += other.refusals[i];
    }
    tally.bothOnOnePile += other.bothOnOnePile;
    return tally;
}

void addPlayedTable(CardTally& tally, const CardTable& drawn, BonusStrategy strategy,
                    std::uint64_t weight) {
    // The drawn table is copied, so each strategy starts from the same unchanged deal.
    CardTable table = drawn;
    const unsigned refused = placeBonusCards(table, strategy);
    addValues(tally.values, sortedValues(table), weight);
    // Counts above MostRefusals go into the last bucket.
    tally.refusals[std::min<std::size_t>(refused, MostRefusals)] += weight;
    // The second bonus card of a pile lies in its last slot.
    if (std::any_of(table.Piles.begin(), table.Piles.end(),
                    [](const Pile& pile) { return pile[SlotsPerPile] != EmptySlot; })) {
        // A table is counted once, however many piles hold a second bonus card.
        tally.bothOnOnePile += weight;
    }
}
