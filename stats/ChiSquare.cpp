#include "ChiSquare.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

constexpr int MaxTerms = 10000;
constexpr double Precision = 1e-15;

// P(a, x) by its power series; converges fast for x < a + 1.
double lowerSeries(double a, double x) {
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < MaxTerms && std::abs(term) > std::abs(sum) * Precision; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Q(a, x) by its continued fraction (modified Lentz); converges fast for x >= a + 1.
double upperContinuedFraction(double a, double x) {
    constexpr double Tiny = std::numeric_limits<double>::min() / Precision;
    double b = x + 1 - a;
    double c = 1 / Tiny;
    double d = 1 / b;
    double fraction = d;
    for (int n = 1; n < MaxTerms; ++n) {
        const double an = -n * (n - a);
        b += 2;
        d = an * d + b;
        d = std::abs(d) < Tiny ? Tiny : d;
        c = b + an / c;
        c = std::abs(c) < Tiny ? Tiny : c;
        d = 1 / d;
        const double step = d * c;
        fraction *= step;
        if (std::abs(step - 1) < Precision) {
            break;
        }
    }
    return fraction * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

} // namespace

double chiSquareUpperTail(double x, double degrees) {
    const double a = degrees / 2;
    const double halfX = x / 2;
    if (halfX <= 0) {
        return 1;
    }
    return halfX < a + 1 ? 1 - lowerSeries(a, halfX) : upperContinuedFraction(a, halfX);
}

std::array<std::uint64_t, WildCard> cardsOfEachValue() {
    std::array<std::uint64_t, WildCard> cards{};
    for (const std::uint16_t card : StartOrder) {
        ++cards[card - 1U];
    }
    return cards;
}

// Pearson's statistic over the 7 x 18 table. Each shuffle is a whole permutation: every
// position holds exactly one card and every value keeps its number of cards, so the cells of
// one table are tied together. Under a uniform shuffle the statistic then has the mean
// (7 - 1)(18 - 1) x 18 / 17 rather than (7 - 1)(18 - 1), and (17 / 18) times it follows the
// chi-square distribution with (7 - 1)(18 - 1) degrees of freedom.
FairnessTest shuffleFairness(const PositionCounts& positions, std::uint64_t tables) {
    FairnessTest test;
    test.degrees = static_cast<double>((positions.size() - 1) * (DeckSize - 1));
    if (tables == 0) {
        test.pValue = 1;
        return test;
    }
    const auto cards = cardsOfEachValue();
    double pearson = 0;
    for (std::size_t value = 0; value < positions.size(); ++value) {
        const double expected =
            static_cast<double>(tables) * static_cast<double>(cards[value]) / DeckSize;
        for (const std::uint64_t observed : positions[value]) {
            const double deviation = static_cast<double>(observed) - expected;
            pearson += deviation * deviation / expected;
        }
    }
    test.statistic = pearson * (DeckSize - 1) / DeckSize;
    test.pValue = chiSquareUpperTail(test.statistic, test.degrees);
    test.cells = positions.size() * DeckSize;
    test.leastExpected = static_cast<double>(tables) *
                         static_cast<double>(*std::min_element(cards.begin(), cards.end())) /
                         DeckSize;
    return test;
}

FairnessTest pileSetFairness(std::span<const std::uint64_t> seen,
                             std::span<const DealtPileSet> sets, std::uint64_t tables) {
    FairnessTest test;
    std::uint64_t orders = 0;
    for (const DealtPileSet& set : sets) {
        orders += set.orders;
    }
    std::vector<std::size_t> likeliest(sets.size());
    std::iota(likeliest.begin(), likeliest.end(), std::size_t{0});
    std::stable_sort(likeliest.begin(), likeliest.end(),
                     [&](std::size_t a, std::size_t b) { return sets[a].orders > sets[b].orders; });

    struct Cell {
        double expected = 0;
        std::uint64_t observed = 0;
    };
    std::vector<Cell> cells;
    Cell open;
    const double share = static_cast<double>(tables) / static_cast<double>(orders);
    for (const std::size_t i : likeliest) {
        open.expected += share * static_cast<double>(sets[i].orders);
        open.observed += seen[i];
        if (open.expected >= LeastExpected) {
            cells.push_back(open);
            open = Cell{};
        }
    }
    // What is left over joins the last cell, so that every cell reaches 5.
    if (!cells.empty()) {
        cells.back().expected += open.expected;
        cells.back().observed += open.observed;
    }
    if (cells.size() < 2) {
        return test;
    }
    double pearson = 0;
    test.leastExpected = cells.front().expected;
    for (const Cell& cell : cells) {
        const double deviation = static_cast<double>(cell.observed) - cell.expected;
        pearson += deviation * deviation / cell.expected;
        test.leastExpected = std::min(test.leastExpected, cell.expected);
    }
    test.cells = cells.size();
    test.statistic = pearson;
    test.degrees = static_cast<double>(cells.size() - 1);
    test.pValue = chiSquareUpperTail(test.statistic, test.degrees);
    return test;
}
