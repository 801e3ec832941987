#pragma once

#include "Simulation.h"

// The probability that a chi-square variable with `degrees` degrees of freedom exceeds `x`:
// the regularised upper incomplete gamma function Q(degrees / 2, x / 2).
double chiSquareUpperTail(double x, double degrees);

struct FairnessTest {
    double statistic = 0; // chi-square, already scaled for whole permutations (see below)
    double degrees = 0;
    double pValue = 0;
};

// Tests the counts of card values per deck position against a uniform shuffle, under which a
// value with m cards of the 18 lies at each position with probability m / 18.
FairnessTest shuffleFairness(const PositionCounts& positions, std::uint64_t tables);

// The cards of each value in the deck, 1 to 7.
std::array<std::uint64_t, WildCard> cardsOfEachValue();
