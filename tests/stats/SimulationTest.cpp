#include "Simulation.h"
#include "ChiSquare.h"
#include "CodeDeal.h"
#include "ExactCount.h"
#include "Figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

namespace {

// Small blocks, so that a few tables make many blocks, the last one short, which the threads
// share unevenly.
constexpr std::uint64_t SmallBlock = 8;
constexpr std::uint64_t SomeTables = 5 * SmallBlock + 3;

SimulationResult played(std::uint64_t seed, unsigned threads) {
    SimulationSettings settings;
    settings.tables = SomeTables;
    settings.tablesPerBlock = SmallBlock;
    settings.seed = seed;
    settings.threads = threads;
    settings.strategies.assign(AllStrategies.begin(), AllStrategies.end());
    return simulate(settings);
}

void expectSameFigures(const SimulationResult& a, const SimulationResult& b) {
    EXPECT_EQ(a.tables, b.tables);
    EXPECT_EQ(a.positions, b.positions);
    ASSERT_EQ(a.strategies.size(), b.strategies.size());
    for (std::size_t i = 0; i < a.strategies.size(); ++i) {
        EXPECT_EQ(a.strategies[i].tally, b.strategies[i].tally) << nameOf(a.strategies[i].strategy);
    }
    EXPECT_EQ(a.pileSets, b.pileSets);
}

class Simulation : public testing::Test {
protected:
    static void SetUpTestSuite() { oneThread_ = new SimulationResult(played(20261216, 1)); }
    static void TearDownTestSuite() {
        delete oneThread_;
        oneThread_ = nullptr;
    }
    static const SimulationResult& oneThread() { return *oneThread_; }

private:
    static inline SimulationResult* oneThread_ = nullptr;
};

TEST_F(Simulation, ASeedGivesTheSameFiguresOnAnyNumberOfThreads) {
    expectSameFigures(oneThread(), played(20261216, 2));
    expectSameFigures(oneThread(), played(20261216, 3));
    EXPECT_NE(oneThread().positions, played(20261217, 2).positions);
}

// Every table is counted once per strategy and every deck is a rearrangement of the cards.
// The total of a table is always 77 to 81: the 72 of the cards beside the wild card, the 3 of
// the bonus cards, and the wild card's 2 to 6.
TEST_F(Simulation, CountsEveryTableAndKeepsTheDecksWhole) {
    const SimulationResult& result = oneThread();
    EXPECT_EQ(result.tables, SomeTables);
    const auto cards = cardsOfEachValue();
    for (std::size_t value = 0; value < result.positions.size(); ++value) {
        const auto& counts = result.positions[value];
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}),
                  SomeTables * cards[value]);
    }
    for (std::size_t n = 0; n < DeckSize; ++n) {
        std::uint64_t atPosition = 0;
        for (const auto& counts : result.positions) {
            atPosition += counts[n];
        }
        EXPECT_EQ(atPosition, SomeTables) << "position " << n + 1;
    }
    EXPECT_EQ(std::accumulate(result.pileSets.begin(), result.pileSets.end(), std::uint64_t{0}),
              SomeTables);
    for (const StrategyResult& strategy : result.strategies) {
        const ValueTally& tally = strategy.tally.values;
        EXPECT_EQ(tally.weight, SomeTables);
        EXPECT_EQ(tally.totals[77] + tally.totals[78] + tally.totals[79] + tally.totals[80] +
                      tally.totals[81],
                  SomeTables)
            << nameOf(strategy.strategy);
    }
}

// Few tables, so only a gross fault shows, such as decks that stay near their start order.
TEST_F(Simulation, TheShuffleLooksFair) {
    const FairnessTest test = shuffleFairness(oneThread().positions, SomeTables);
    EXPECT_EQ(test.degrees, 102);
    EXPECT_GT(test.pValue, 0.001);
}

TEST(SimulationThreads, NeverOutnumberTheBlocks) {
    SimulationSettings settings;
    settings.tables = 3 * SmallBlock;
    settings.tablesPerBlock = SmallBlock;
    settings.threads = 1024;
    settings.strategies = {BonusStrategy::Lowest};
    const SimulationResult result = simulate(settings);
    EXPECT_EQ(result.threadsAsked, 3U);
    EXPECT_EQ(result.threadsStarted, 3U);
    EXPECT_TRUE(result.threadProblem.empty());
    EXPECT_EQ(result.tables, settings.tables);
}

// A deck that is not the program's (two wild cards) has no set of piles in the count: the run
// stops and says so on the calling thread, instead of ending the process from a worker.
TEST(SimulationThreads, HandOnWhatWentWrong) {
    SimulationSettings settings;
    settings.tables = 4 * SmallBlock;
    settings.tablesPerBlock = SmallBlock;
    settings.threads = 2;
    settings.shuffle = [](std::uint64_t) -> TestShuffle {
        return [](CardTable& table) {
            table.Deck = StartOrder;
            table.Deck[1] = WildCard;
        };
    };
    EXPECT_THROW(simulate(settings), std::logic_error);
}

// Deals from a code: table t of the run is deal t of the code and the name, whichever block and
// thread deal it.
TEST(SimulationOfCodeDeals, PlaysTheCodesDealsFromOne) {
    SimulationSettings settings;
    settings.tables = SomeTables;
    settings.tablesPerBlock = SmallBlock;
    settings.threads = 3;
    settings.strategies = {BonusStrategy::Lowest};
    settings.codeDeals = CodeDeals{"Eberesche", "Grauwolf"};
    PositionCounts dealt{};
    for (std::uint32_t deal = 1; deal <= SomeTables; ++deal) {
        const CardTable table = dealFromCode("Eberesche", "Grauwolf", deal);
        for (std::size_t n = 1; n <= DeckSize; ++n) {
            ++dealt[table.Deck[n] - 1U][n - 1];
        }
    }
    EXPECT_EQ(simulate(settings).positions, dealt);
}

// The program's shuffle and engine against the exact count: each mean within four standard
// errors (from the exact spread) of the exact one. Fixed tables, so the test does not flicker:
// those of a seed, and a code's deals.
void expectAgreementWithTheCount(SimulationSettings settings) {
    settings.tables = 2000;
    settings.threads = 2;
    settings.strategies.assign(AllStrategies.begin(), AllStrategies.end());
    const SimulationResult played = simulate(settings);
    const ExactCount exact = countExactly(settings.strategies, dealtPileSets());
    const auto tables = static_cast<double>(played.tables);
    const auto expectClose = [&](const auto& exactCounts, const auto& playedCounts,
                                 const std::string& what) {
        const double error = standardErrorOf(exactCounts, tables);
        EXPECT_LT(std::abs(meanOf(playedCounts) - meanOf(exactCounts)), 4 * error + 1e-12) << what;
    };
    for (std::size_t i = 0; i < settings.strategies.size(); ++i) {
        const CardTally& e = exact.strategies[i];
        const CardTally& p = played.strategies[i].tally;
        const std::string name(nameOf(settings.strategies[i]));
        for (std::size_t rank = 0; rank < ValueCount; ++rank) {
            expectClose(e.values.ranks[rank], p.values.ranks[rank],
                        name + ", rank " + std::to_string(rank));
        }
        expectClose(e.values.totals, p.values.totals, name + ", total");
        expectClose(e.values.spreads, p.values.spreads, name + ", spread");
        expectClose(e.refusals, p.refusals, name + ", refusals");
        const double both = shareOf(e.bothOnOnePile, e.values.weight);
        EXPECT_LE(std::abs(shareOf(p.bothOnOnePile, p.values.weight) - both),
                  4 * shareStandardErrorOf(both, tables))
            << name << ", both on one pile";
    }
    const FairnessTest piles = pileSetFairness(played.pileSets, dealtPileSets(), played.tables);
    EXPECT_TRUE(piles.enough());
    EXPECT_GT(piles.pValue, 0.001);
}

TEST(SimulationAgainstTheCount, AgreesWithinStandardErrors) {
    SimulationSettings settings;
    settings.seed = 20261216;
    expectAgreementWithTheCount(settings);
}

TEST(SimulationAgainstTheCount, AgreesWithinStandardErrorsWhenDealtFromACode) {
    SimulationSettings settings;
    settings.codeDeals = CodeDeals{"Eberesche", "Grauwolf"};
    expectAgreementWithTheCount(settings);
}

} // namespace
