#include "ChiSquare.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The upper tail in closed form: erfc(sqrt(x / 2)) for one degree of freedom, and for an even
// number 2k the Poisson sum e^(-x/2) * sum over i < k of (x/2)^i / i!.
double closedFormUpperTail(double x, int degrees) {
    if (degrees == 1) {
        return std::erfc(std::sqrt(x / 2));
    }
    double term = std::exp(-x / 2);
    double sum = 0;
    for (int i = 0; i < degrees / 2; ++i) {
        sum += term;
        term *= (x / 2) / (i + 1);
    }
    return sum;
}

struct Tail {
    double x;
    int degrees;
};

void PrintTo(const Tail& row, std::ostream* out) {
    *out << "x = " << row.x << ", " << row.degrees << " degrees";
}

class ChiSquareTailTest : public testing::TestWithParam<Tail> {};

// Both sides of x / 2 = degrees / 2 + 1, where the series hands over to the continued fraction.
INSTANTIATE_TEST_SUITE_P(Tails, ChiSquareTailTest,
                         testing::Values(Tail{3.841458820694124, 1}, Tail{0.1, 1}, Tail{12, 1},
                                         Tail{0.5, 2}, Tail{9, 2}, Tail{4, 10},
                                         Tail{18.307038053275146, 10}, Tail{40, 10}, Tail{60, 102},
                                         Tail{102, 102}, Tail{103.9, 102}, Tail{104.1, 102},
                                         Tail{130, 102}, Tail{250, 102}));

TEST_P(ChiSquareTailTest, MatchesTheClosedForm) {
    const auto [x, degrees] = GetParam();
    const double expected = closedFormUpperTail(x, degrees);
    EXPECT_NEAR(chiSquareUpperTail(x, degrees), expected, 1e-12 + 1e-10 * expected);
}

TEST(ChiSquareTail, KnowsTheFivePercentPoints) {
    EXPECT_NEAR(chiSquareUpperTail(3.841458820694124, 1), 0.05, 1e-9);
    EXPECT_NEAR(chiSquareUpperTail(18.307038053275146, 10), 0.05, 1e-9);
}

PositionCounts uniformCounts(std::uint64_t tables) {
    const auto cards = cardsOfEachValue();
    PositionCounts counts{};
    for (std::size_t value = 0; value < counts.size(); ++value) {
        counts[value].fill(tables * cards[value] / DeckSize);
    }
    return counts;
}

TEST(ShuffleFairness, CountsExactlyAsExpectedGiveNoEvidence) {
    const FairnessTest test = shuffleFairness(uniformCounts(18000), 18000);
    EXPECT_EQ(test.statistic, 0);
    EXPECT_EQ(test.pValue, 1);
}

// A shuffle that leaves the wild card at the bottom in 1,300 of 18,000 tables instead of 1,000.
TEST(ShuffleFairness, FindsAWildCardThatStaysAtTheBottom) {
    PositionCounts counts = uniformCounts(18000);
    counts[WildCard - 1][DeckSize - 1] += 300;
    counts[WildCard - 1][0] -= 300;
    counts[5][DeckSize - 1] -= 300;
    counts[5][0] += 300;
    EXPECT_LT(shuffleFairness(counts, 18000).pValue, 1e-6);
}

} // namespace
