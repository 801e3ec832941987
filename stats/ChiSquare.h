#pragma once

#include "ExactCount.h"
#include "Simulation.h"

#include <span>

// The probability that a chi-square variable with `degrees` degrees of freedom exceeds `x`:
// the regularised upper incomplete gamma function Q(degrees / 2, x / 2).
double chiSquareUpperTail(double x, double degrees);

// The expected count a cell of a chi-square test needs for the p-value to mean something.
inline constexpr double LeastExpected = 5;
// A p-value below this one fails the shuffle: a fair one gives it once in 1000 runs.
inline constexpr double FailingP = 0.001;

struct FairnessTest {
    double statistic = 0; // chi-square, the position test's already scaled (see below)
    double degrees = 0;
    double pValue = 1;
    std::size_t cells = 0;
    double leastExpected = 0; // the smallest expected count of a cell
    bool enough() const { return cells >= 2 && leastExpected >= LeastExpected; }
    bool fails() const { return enough() && pValue < FailingP; }
};

// Tests the counts of card values per deck position against a uniform shuffle, under which a
// value with m cards of the 18 lies at each position with probability m / 18.
FairnessTest shuffleFairness(const PositionCounts& positions, std::uint64_t tables);

// Tests how often each set of six piles was dealt (pile order and order within a pile aside)
// against the exact count. Sets expected at least 5 times are a cell each; the rarer ones, from
// the likeliest down, are gathered into cells expected at least 5 times. With fewer than 10
// tables there are not two such cells, and the test has no cells at all.
FairnessTest pileSetFairness(std::span<const std::uint64_t> seen,
                             std::span<const DealtPileSet> sets, std::uint64_t tables);

// The cards of each value in the deck, 1 to 7.
std::array<std::uint64_t, WildCard> cardsOfEachValue();
