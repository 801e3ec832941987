#include "Dice.h"
#include "Figures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::uint64_t power6(std::uint64_t base) {
    return base * base * base * base * base * base;
}

// Rolls of one value at or above `value`.
std::uint64_t atLeast(const ValueHistogram& counts, std::size_t value) {
    std::uint64_t sum = 0;
    for (std::size_t v = value; v < counts.size(); ++v) {
        sum += counts[v];
    }
    return sum;
}

struct DiceMethod {
    const char* name;
    std::function<ValueHistogram()> counts;
    std::uint64_t rolls;    // equally likely rolls of one value
    std::uint64_t valueSum; // sum of the value over all of them: the mean is valueSum / rolls
    std::uint64_t eighteens;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const DiceMethod& row, std::ostream* out) {
    *out << row.name;
}

class DiceMethodTest : public testing::TestWithParam<DiceMethod> {};

// 4d6 dropping the lowest: mean 15869/1296, and 21 of the 1296 rolls give 18 (6666 and the
// twenty orders of 666x with x < 6). 3d6: mean 10.5, one roll in 216 gives 18.
INSTANTIATE_TEST_SUITE_P(Methods, DiceMethodTest,
                         testing::Values(DiceMethod{"FourDiceDropLowest", fourDiceDropLowestCounts,
                                                    1296, 15869, 21},
                                         DiceMethod{"ThreeDice", threeDiceCounts, 216, 2268, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DiceMethodTest, OneValueHasTheExactDistribution) {
    const DiceMethod& method = GetParam();
    const ValueHistogram counts = method.counts();
    std::uint64_t valueSum = 0;
    for (std::size_t v = 0; v < counts.size(); ++v) {
        valueSum += v * counts[v];
    }
    EXPECT_EQ(atLeast(counts, 0), method.rolls);
    EXPECT_EQ(valueSum, method.valueSum);
    EXPECT_EQ(counts[18], method.eighteens);
    EXPECT_EQ(atLeast(counts, 3), method.rolls) << "no value below 3";
}

// Six independent values, checked against the order statistics' closed forms in whole numbers:
// the lowest is at least x when all six are; the highest is 18 unless none is.
TEST_P(DiceMethodTest, SixValuesFollowTheOrderStatistics) {
    const DiceMethod& method = GetParam();
    const ValueHistogram counts = method.counts();
    const ValueTally tally = tallySixRolls(counts);

    EXPECT_EQ(tally.weight, power6(method.rolls));
    for (std::size_t x = 3; x <= HighestValue; ++x) {
        EXPECT_EQ(atLeast(tally.ranks.front(), x), power6(atLeast(counts, x))) << "lowest >= " << x;
        EXPECT_EQ(tally.weight - atLeast(tally.ranks.back(), x + 1),
                  power6(method.rolls - atLeast(counts, x + 1)))
            << "highest <= " << x;
    }
    EXPECT_EQ(tally.withEighteen, power6(method.rolls) - power6(method.rolls - method.eighteens));
    EXPECT_EQ(tally.noneBelowLimit, power6(atLeast(counts, LowValueLimit)));

    std::uint64_t allEqual = 0;
    for (const std::uint64_t count : counts) {
        allEqual += power6(count);
    }
    EXPECT_EQ(tally.spreads[0], allEqual);

    const double meanPerValue = static_cast<double>(method.valueSum) / method.rolls;
    EXPECT_NEAR(meanOf(tally.totals), 6 * meanPerValue, 1e-12);
    double sumOfRankMeans = 0;
    for (const ValueHistogram& rank : tally.ranks) {
        EXPECT_EQ(atLeast(rank, 0), tally.weight);
        sumOfRankMeans += meanOf(rank);
    }
    EXPECT_NEAR(sumOfRankMeans / 6, meanPerValue, 1e-12);
    EXPECT_LT(meanOf(tally.ranks.front()), meanPerValue);
    EXPECT_GT(meanOf(tally.ranks.back()), meanPerValue);
}

TEST(FixedArray, IsOneSetWithItsOwnFigures) {
    const ValueTally tally = tallyFixedArray();
    EXPECT_EQ(tally.weight, 1U);
    const std::array<double, 6> sorted{8, 10, 12, 13, 14, 15};
    for (std::size_t rank = 0; rank < ValueCount; ++rank) {
        EXPECT_EQ(meanOf(tally.ranks[rank]), sorted[rank]);
    }
    EXPECT_EQ(meanOf(tally.totals), 72);
    EXPECT_EQ(meanOf(tally.spreads), 7);
    EXPECT_EQ(tally.withEighteen, 0U);
    EXPECT_EQ(tally.noneBelowLimit, 1U);
}

} // namespace
