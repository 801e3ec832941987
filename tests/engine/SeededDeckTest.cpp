#include "CardTable.h"
#include "DeckCoin.h"
#include "RandomCoin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>

namespace {

using Deck = OneBased<std::uint16_t, DeckSize>;

// The C++ standard fixes std::mt19937_64 to the bit, seeding included ([rand.predef]: the
// 10,000th draw of a default-constructed generator is 9981545732273789042), and the shuffle
// and the coin use nothing else. So a seed deals the same decks on every platform and with
// every compiler; these were written down once from the program's shuffle.
TEST(SeededDeck, TheGeneratorIsTheStandardsOwn) {
    std::mt19937_64 generator;
    generator.discard(9999);
    EXPECT_EQ(generator(), 9981545732273789042U);
}

struct SeededCase {
    const char* name;
    std::uint64_t seed;
    std::uint64_t firstDraw; // the generator's, of which the coin takes the lowest bit first
    Deck first;
    Deck second; // starts in the middle of a draw: a shuffle takes 32,400 of 64 x 507 bits
    friend void PrintTo(const SeededCase& row, std::ostream* out) { *out << row.name; }
};

class SeededDecks : public testing::TestWithParam<SeededCase> {};

TEST_P(SeededDecks, AreTheSameOnEveryBuild) {
    const SeededCase& row = GetParam();
    std::mt19937_64 generator(row.seed);
    EXPECT_EQ(generator(), row.firstDraw);

    // As the window shuffles, through its DeckCoin, and with the plain coin.
    DeckCoin programs(row.seed);
    RandomCoin plain(row.seed);
    for (const auto& [number, expected] : {std::pair{1, row.first}, std::pair{2, row.second}}) {
        CardTable table;
        ShuffleDeck(table, programs);
        EXPECT_EQ(table.Deck, expected) << "deck " << number << " through DeckCoin";
        CardTable same;
        ShuffleDeck(same, plain);
        EXPECT_EQ(same.Deck, expected) << "deck " << number << " through RandomCoin";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, SeededDecks,
    testing::Values(SeededCase{"Zero", 0, 2947667278772165694U,
                               Deck{{5, 4, 6, 7, 3, 6, 3, 5, 1, 5, 6, 4, 6, 3, 5, 4, 4, 2}},
                               Deck{{4, 6, 7, 5, 6, 6, 4, 5, 2, 4, 3, 3, 6, 1, 3, 5, 4, 5}}},
                    SeededCase{"One", 1, 2469588189546311528U,
                               Deck{{3, 5, 3, 5, 4, 6, 5, 3, 6, 6, 4, 6, 7, 5, 1, 2, 4, 4}},
                               Deck{{6, 6, 5, 4, 5, 1, 3, 4, 4, 6, 6, 3, 3, 5, 7, 4, 5, 2}}},
                    // The end-to-end runs' seed (QUENDELHOF_SEED=4): its first table has a pile at
                    // 17, 7, 6, 5, which refuses the 2.
                    SeededCase{"EndToEnd", 4, 14490808261858112199U,
                               Deck{{4, 4, 1, 4, 5, 2, 5, 3, 6, 5, 6, 4, 3, 3, 6, 7, 6, 5}},
                               Deck{{1, 6, 4, 5, 6, 5, 3, 6, 5, 4, 7, 5, 4, 2, 3, 6, 4, 3}}},
                    // The seed of the engine's property test and of make stats, whose blocks of
                    // tables draw from seeds mixed from it.
                    SeededCase{"PropertyTestAndStats", 20261216, 17018893804051843414U,
                               Deck{{3, 6, 5, 6, 3, 1, 7, 4, 5, 2, 4, 6, 5, 6, 5, 4, 4, 3}},
                               Deck{{5, 5, 4, 3, 4, 2, 4, 6, 5, 6, 7, 6, 6, 1, 5, 4, 3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
