#include "ExactCount.h"
#include "Figures.h"
#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t Factorial18 = 6402373705728000;

// The sets of piles a small deck falls into, written as "112 222", and their weights.
std::map<std::string, std::uint64_t> pileSetsOf(std::vector<std::uint16_t> deck,
                                                std::size_t pileSize) {
    std::map<std::string, std::uint64_t> sets;
    forEachPileSet(deck, pileSize, [&](std::span<const PileCards> piles, std::uint64_t orders) {
        std::string name;
        for (const PileCards& pile : piles) {
            name += name.empty() ? "" : " ";
            for (const std::uint16_t card : pile) {
                name += std::to_string(card);
            }
        }
        EXPECT_EQ(sets.count(name), 0U) << name << " comes twice";
        sets[name] = orders;
    });
    return sets;
}

// Hand-counted: six different cards make C(6,3) / 2 = 10 sets of two piles, each dealt by
// 6! / 10 = 72 orders. With 1 1 2 2 2 2, "112 222" comes in 2 pile orders x 3 card orders of
// 112 x 2! 4! = 288 orders and "122 122" in 1 x 3 x 3 x 48 = 432, together 6! = 720.
TEST(PileSets, OfSmallDecksAreCountedByHand) {
    const auto distinct = pileSetsOf({1, 2, 3, 4, 5, 6}, 3);
    EXPECT_EQ(distinct.size(), 10U);
    for (const auto& [name, orders] : distinct) {
        EXPECT_EQ(orders, 72U) << name;
    }
    EXPECT_EQ(pileSetsOf({2, 2, 1, 2, 1, 2}, 3),
              (std::map<std::string, std::uint64_t>{{"112 222", 288}, {"122 122", 432}}));
    EXPECT_EQ(pileSetsOf({3, 3, 3, 3, 3, 3}, 3),
              (std::map<std::string, std::uint64_t>{{"333 333", 720}}));
    EXPECT_EQ(pileSetsOf({1, 1, 2}, 1), (std::map<std::string, std::uint64_t>{{"1 1 2", 6}}));
    EXPECT_THROW(pileSetsOf({1, 2, 3, 4}, 3), std::invalid_argument);
}

TEST(PileSets, OfTheDeckAreEveryShuffleOnce) {
    const std::vector<DealtPileSet>& sets = dealtPileSets();
    EXPECT_EQ(sets.size(), 22641U);
    std::uint64_t orders = 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        orders += sets[i].orders;
        if (i > 0) {
            ASSERT_LT(sets[i - 1].key, sets[i].key) << "keys sorted and unique";
        }
        auto cards = sets[i].deck;
        std::sort(cards.begin(), cards.end());
        ASSERT_EQ(cards, StartOrder) << "set " << i << " holds the deck's cards";
        CardTable table;
        table.Deck = sets[i].deck;
        DealPiles(table);
        ASSERT_EQ(pileSetIndexOf(sets, table), i);
    }
    EXPECT_EQ(orders, Factorial18);
}

// The same piles in another order, and the cards of each pile in another order, are one set.
TEST(PileSets, IgnoreTheOrderOfPilesAndOfCards) {
    const std::array<Pile, PileCount> piles{pileOf({1, 2, 6}), pileOf({3, 4, 4}),
                                            pileOf({3, 3, 5}), pileOf({4, 4, 5}),
                                            pileOf({5, 5, 6}), pileOf({6, 6, 7})};
    std::array<Pile, PileCount> shuffled{pileOf({7, 6, 6}), pileOf({5, 3, 3}), pileOf({6, 2, 1}),
                                         pileOf({6, 5, 5}), pileOf({4, 3, 4}), pileOf({5, 4, 4})};
    EXPECT_EQ(pileSetKey(tableOf(piles)), pileSetKey(tableOf(shuffled)));
    shuffled[0] = pileOf({7, 6, 5});
    shuffled[3] = pileOf({6, 5, 6});
    EXPECT_NE(pileSetKey(tableOf(piles)), pileSetKey(tableOf(shuffled)));
}

// Every pile of three cards the deck can deal, in every order of its cards.
std::vector<Pile> everyDealtPile() {
    std::vector<Pile> piles;
    std::set<std::array<std::uint16_t, 3>> seen;
    for (std::size_t a = 1; a <= DeckSize; ++a) {
        for (std::size_t b = 1; b <= DeckSize; ++b) {
            for (std::size_t c = 1; c <= DeckSize; ++c) {
                if (a != b && a != c && b != c &&
                    seen.insert({StartOrder[a], StartOrder[b], StartOrder[c]}).second) {
                    piles.push_back(pileOf({StartOrder[a], StartOrder[b], StartOrder[c]}));
                }
            }
        }
    }
    return piles;
}

std::uint16_t totalOf(const Pile& pile) {
    CardTable table;
    table.Piles[1] = pile;
    ScorePiles(table);
    return table.Sums[1];
}

// What the count rests on: a pile's total does not depend on the order of its cards, and a bonus
// card adds exactly its value. The wild card's two partners always include a card of 2 or more
// (there is only one 1), so neither bonus card can top them.
TEST(Engine, AddsEachBonusCardWithItsValueToAnyDealtPile) {
    const std::vector<Pile> piles = everyDealtPile();
    // 7^3 sequences of values, less the 3 x 19 that hold the 1, the 2 or the wild card twice.
    EXPECT_EQ(piles.size(), 286U);
    for (const Pile& pile : piles) {
        const std::uint16_t total = totalOf(pile);
        std::array<std::uint16_t, 3> cards{pile[1], pile[2], pile[3]};
        std::sort(cards.begin(), cards.end());
        const std::uint16_t faces = cards[0] + cards[1] + cards[2];
        EXPECT_EQ(total, cards[2] == WildCard ? faces - WildCard + cards[1] : faces);
        if (cards[2] == WildCard) {
            EXPECT_GE(cards[1], 2) << "a partner of the wild card beats a bonus card";
        }
        Pile withTwo = pile;
        withTwo[4] = 2;
        Pile withOne = pile;
        withOne[4] = 1;
        Pile withBoth = withTwo;
        withBoth[5] = 1;
        EXPECT_EQ(totalOf(withTwo), total + 2);
        EXPECT_EQ(totalOf(withOne), total + 1);
        EXPECT_EQ(totalOf(withBoth), total + 3);
    }
}

// The exact count of all three strategies, made once for the tests below.
class ExactCountTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        count_ = new ExactCount(countExactly(AllStrategies, dealtPileSets()));
    }
    static void TearDownTestSuite() {
        delete count_;
        count_ = nullptr;
    }
    static const ExactCount& count() { return *count_; }

private:
    static inline ExactCount* count_ = nullptr;
};

// Every table totals 72 (the cards beside the wild card) + 3 (the bonus cards) + the wild card,
// which counts as the higher of its two partners: of the C(17, 2) = 136 pairs of other cards,
// 1 has 2 as its higher card, C(5, 2) - 1 = 9 have a 3, C(9, 2) - C(5, 2) = 26 a 4, 42 a 5 and
// 58 a 6.
TEST_F(ExactCountTest, TotalsSeventySevenToEightyOneAsOneToFiftyEight) {
    EXPECT_EQ(count().orders, Factorial18);
    EXPECT_EQ(count().pileSets, 22641U);
    const std::array<std::uint64_t, 5> proportions{1, 9, 26, 42, 58};
    for (const CardTally& tally : count().strategies) {
        EXPECT_EQ(tally.values.weight, Factorial18);
        for (std::size_t total = 0; total < tally.values.totals.size(); ++total) {
            const bool possible = total >= 77 && total <= 81;
            EXPECT_EQ(tally.values.totals[total],
                      possible ? Factorial18 / 136 * proportions[total - 77] : 0)
                << "total " << total;
        }
        EXPECT_EQ(std::accumulate(tally.refusals.begin(), tally.refusals.end(), std::uint64_t{0}),
                  Factorial18);
    }
}

// The same proportions straight from the sets of piles, without any strategy.
TEST_F(ExactCountTest, TheWildCardCountsAsItsHigherPartner) {
    std::array<std::uint64_t, WildCard> byValue{};
    for (const DealtPileSet& set : dealtPileSets()) {
        CardTable table;
        table.Deck = set.deck;
        DealPiles(table);
        ScorePiles(table);
        std::uint16_t total = 0;
        for (const std::uint16_t sum : table.Sums) {
            total += sum;
        }
        byValue[total - 72] += set.orders;
    }
    EXPECT_EQ(byValue, (std::array<std::uint64_t, WildCard>{
                           0, 0, Factorial18 / 136, Factorial18 / 136 * 9, Factorial18 / 136 * 26,
                           Factorial18 / 136 * 42, Factorial18 / 136 * 58}));
}

TEST_F(ExactCountTest, KnowsWhatEachStrategyGives) {
    const CardTally& highest = count().strategies[0];
    const CardTally& lowest = count().strategies[1];
    const CardTally& spread = count().strategies[2];
    // The wild card's value is the same whatever the strategy: so is the mean total.
    for (const CardTally& tally : count().strategies) {
        EXPECT_NEAR(meanOf(tally.values.totals), 75 + (2.0 + 27 + 104 + 210 + 348) / 136, 1e-12);
    }
    EXPECT_GT(meanOf(highest.values.ranks[5]), 17.9);
    EXPECT_GT(meanOf(highest.refusals), 0.8);
    EXPECT_EQ(lowest.values.noneBelowLimit, Factorial18)
        << "no value below 8 when each card goes low";
    EXPECT_EQ(lowest.refusals[0], Factorial18) << "a lowest pile never refuses";
    EXPECT_EQ(spread.refusals[0], Factorial18);
    EXPECT_EQ(spread.bothOnOnePile, 0U);
    EXPECT_GT(lowest.bothOnOnePile, 0U);
}

OneBased<std::uint16_t, DeckSize> deckOf(const std::array<Pile, PileCount>& piles) {
    OneBased<std::uint16_t, DeckSize> deck;
    for (std::size_t p = 0; p < PileCount; ++p) {
        for (std::size_t s = 1; s <= DealtPerPile; ++s) {
            deck[p * DealtPerPile + s] = piles[p][s];
        }
    }
    return deck;
}

// Totals 9, 11, 11, 13, 16, 18. Each card on the pile lowest at that moment: the 2 makes the 9 an
// 11, and the 1 goes to whichever of the three 11s lies furthest left, which is the one with the
// 2 in one order of the piles in three. The 2 on the highest pile it fits goes on the 16; then
// the 1 is refused by both 18s and goes on the 13.
TEST(AddPileSet, CountsByHandThePilesWhoseOrderDecides) {
    const auto deck = deckOf({pileOf({1, 2, 6}), pileOf({3, 4, 4}), pileOf({3, 3, 5}),
                              pileOf({4, 4, 5}), pileOf({5, 5, 6}), pileOf({6, 6, 7})});
    const auto sortedAs = [](const CardTally& tally, const SixValues& values) {
        for (std::size_t rank = 0; rank < ValueCount; ++rank) {
            if (tally.values.ranks[rank][values[rank]] != tally.values.weight) {
                return false;
            }
        }
        return true;
    };
    CardTally lowest;
    addPileSet(lowest, deck, BonusStrategy::Lowest, 6);
    EXPECT_EQ(lowest.values.weight, 6U);
    EXPECT_EQ(lowest.bothOnOnePile, 2U);
    EXPECT_TRUE(sortedAs(lowest, {11, 11, 12, 13, 16, 18}));
    EXPECT_EQ(lowest.refusals[0], 6U);

    CardTally spread;
    addPileSet(spread, deck, BonusStrategy::Spread, 6);
    EXPECT_EQ(spread.bothOnOnePile, 0U);
    EXPECT_TRUE(sortedAs(spread, {11, 11, 12, 13, 16, 18}));

    CardTally highest;
    addPileSet(highest, deck, BonusStrategy::Highest, 6);
    EXPECT_EQ(highest.bothOnOnePile, 0U);
    EXPECT_TRUE(sortedAs(highest, {9, 11, 11, 14, 18, 18}));
    EXPECT_EQ(highest.refusals[3], 6U) << "the 18 refuses the 2, both 18s the 1";
}

// The count plays one set for all sets of the same six dealt totals: each set played on its
// own gives the same.
TEST_F(ExactCountTest, SetsOfTheSameTotalsGiveTheSame) {
    for (std::size_t i = 0; i < AllStrategies.size(); ++i) {
        CardTally oneByOne;
        for (const DealtPileSet& set : dealtPileSets()) {
            addPileSet(oneByOne, set.deck, AllStrategies[i], set.orders);
        }
        EXPECT_EQ(oneByOne, count().strategies[i]) << nameOf(AllStrategies[i]);
    }
}

// The six values and the refused clicks do not depend on the order of the piles: the piles in
// reverse give the same on every set.
TEST(AddPileSet, GivesTheSameValuesForThePilesInReverse) {
    for (const DealtPileSet& set : dealtPileSets()) {
        OneBased<std::uint16_t, DeckSize> reversed;
        for (std::size_t p = 0; p < PileCount; ++p) {
            for (std::size_t s = 1; s <= DealtPerPile; ++s) {
                reversed[(PileCount - 1 - p) * DealtPerPile + s] = set.deck[p * DealtPerPile + s];
            }
        }
        CardTable forwards;
        forwards.Deck = set.deck;
        dealShuffledDeck(forwards);
        CardTable backwards;
        backwards.Deck = reversed;
        dealShuffledDeck(backwards);
        for (const BonusStrategy strategy : AllStrategies) {
            CardTally a;
            CardTally b;
            addPlayedTable(a, forwards, strategy);
            addPlayedTable(b, backwards, strategy);
            a.bothOnOnePile = b.bothOnOnePile = 0;
            ASSERT_EQ(a, b) << nameOf(strategy) << ", set " << set.key;
        }
    }
}

// Against the plain way: every order of a set's six piles that differs, each dealt by the same
// number of the orders of the cards, played one by one. On every 397th set, and on the first 120
// (set, strategy) pairs where a tie decides where the 1 goes.
TEST(AddPileSet, EqualsPlayingEveryOrderOfThePiles) {
    const std::vector<DealtPileSet>& sets = dealtPileSets();
    std::size_t tiedChecked = 0;
    std::size_t checked = 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const DealtPileSet& set = sets[i];
        for (const BonusStrategy strategy : AllStrategies) {
            CardTally counted;
            addPileSet(counted, set.deck, strategy, set.orders);
            const bool tied = counted.bothOnOnePile % set.orders != 0;
            if (i % 397 != 0 && !(tied && tiedChecked < 120)) {
                continue;
            }
            tiedChecked += tied ? 1 : 0;

            std::array<std::array<std::uint16_t, DealtPerPile>, PileCount> piles{};
            for (std::size_t p = 0; p < PileCount; ++p) {
                for (std::size_t s = 1; s <= DealtPerPile; ++s) {
                    piles[p][s - 1] = set.deck[p * DealtPerPile + s];
                }
            }
            std::sort(piles.begin(), piles.end());
            std::vector<CardTable> tables;
            do {
                CardTable table;
                for (std::size_t p = 0; p < PileCount; ++p) {
                    for (std::size_t s = 1; s <= DealtPerPile; ++s) {
                        table.Deck[p * DealtPerPile + s] = piles[p][s - 1];
                    }
                }
                dealShuffledDeck(table);
                tables.push_back(table);
            } while (std::next_permutation(piles.begin(), piles.end()));
            ASSERT_EQ(set.orders % tables.size(), 0U);
            CardTally played;
            for (const CardTable& table : tables) {
                addPlayedTable(played, table, strategy, set.orders / tables.size());
            }
            ASSERT_EQ(counted, played) << nameOf(strategy) << ", set " << i;
            ++checked;
        }
    }
    EXPECT_GE(tiedChecked, 120U);
    EXPECT_GT(checked, 250U);
}

} // namespace
