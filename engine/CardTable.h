#pragma once

#include "OneBased.h"

#include <concepts>
#include <cstdint>

// Card values: 0 is an empty slot, 1 to 6 count their face value, 7 is the wild card.
inline constexpr std::uint16_t EmptySlot = 0;
inline constexpr std::uint16_t WildCard = 7;

inline constexpr std::size_t DeckSize = 18;
inline constexpr std::size_t PileCount = 6;
inline constexpr std::size_t SlotsPerPile = 5;
inline constexpr std::size_t DealtPerPile = 3;
inline constexpr std::size_t FirstBonusSlot = DealtPerPile + 1;
inline constexpr std::uint16_t SumLimit = 18;

using Pile = OneBased<std::uint16_t, SlotsPerPile>;

// The one table of the process. Every field is zero until the first draw.
struct CardTable {
    OneBased<std::uint16_t, DeckSize> Deck;
    OneBased<Pile, PileCount> Piles; // Piles[p][s]: slots 1..3 dealt, 4..5 bonus cards
    OneBased<std::uint16_t, PileCount> Sums;
    // The bonus countdown: between refreshes the value of the next bonus card to place, 0 for
    // none. Right after a deal it is 3, and after a card taken back one more than that card,
    // until the refresh lowers it.
    std::uint16_t BonusLeft = 0;
};

// The deck before every shuffle: one 1, one 2, three 3s, four each of 4, 5 and 6, one wild 7.
inline constexpr OneBased<std::uint16_t, DeckSize> StartOrder{
    {1, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, WildCard}};

inline constexpr int ShufflePasses = 100;

// A fair coin: each call yields 0 or 1.
template <typename C>
concept Coin = requires(C coin) {
    { coin() } -> std::convertible_to<unsigned>;
};

// Swaps the two values when asked to, without a branch: the coin is random, so a branch on
// it is mispredicted about half the time. With one, a shuffle takes about four times as long
// (engine_bench, Shuffle_BranchOnTheCoin beside Shuffle_BranchFreeSwap).
constexpr void swapIf(bool swap, std::uint16_t& x, std::uint16_t& y) {
    const auto mask = static_cast<std::uint16_t>(-static_cast<int>(swap));
    const auto difference = static_cast<std::uint16_t>((x ^ y) & mask);
    x ^= difference;
    y ^= difference;
}

// Restores the start order, then runs exactly 100 x 18 x 18 coin draws; a 0 swaps Deck[a]
// and Deck[b]. The coin is drawn even when a = b, so every shuffle costs the same draws.
template <Coin C> void ShuffleDeck(CardTable& table, C&& coin) {
    table.Deck = StartOrder;
    for (int pass = 1; pass <= ShufflePasses; ++pass) {
        for (std::size_t a = 1; a <= DeckSize; ++a) {
            // Deck[a] takes part in every swap of this row; keeping it in a local lets the
            // swaps run without waiting on memory. Swapping it with itself changes nothing.
            std::uint16_t held = table.Deck[a];
            for (std::size_t b = 1; b <= DeckSize; ++b) {
                const bool swap = coin() == 0;
                if (b != a) {
                    swapIf(swap, held, table.Deck[b]);
                }
            }
            table.Deck[a] = held;
        }
    }
}

// Empties all slots and deals deck positions 1..18 into slots 1..3 of piles 1..6 in turn.
void DealPiles(CardTable& table);

// Totals every pile into Sums; the wild card counts as the highest other card of its pile.
// Sums then stays as it is until the next call: a deal or a card taken back leaves it behind.
void ScorePiles(CardTable& table);

// The pile's total as ScorePiles counts it, from its cards alone.
std::uint16_t pileTotal(const Pile& pile);

// What a wild card in the pile counts: its highest other card, bonus cards included; 0 when it
// lies alone. (Only a pile built by hand holds nothing but wild cards; each then counts 7.)
std::uint16_t wildCardValue(const Pile& pile);

// The bonus countdown. A new table starts it at 3; every table refresh lowers it by one while
// it is above 0 and then names what is left: the value of the next bonus card, 0 for none.
// So right after a draw the refresh names 2, after the 2 is placed 1, and after the 1 nothing.
inline constexpr std::uint16_t BonusCountdownStart = 3;
void StartBonusCountdown(CardTable& table);
std::uint16_t CountDownBonus(CardTable& table);

// Places the pending bonus card on the pile, scores, and takes the card back if its pile now
// totals more than 18. Returns the number of piles over the limit.
unsigned AddBonusCard(CardTable& table, std::size_t pile);
