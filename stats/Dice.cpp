#include "Dice.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int DieFaces = 6;

// Calls `visit` with every ordered roll of the dice, each roll read as a number in base 6.
template <std::size_t Dice, typename Visit> void forEachRoll(Visit&& visit) {
    int rolls = 1;
    for (std::size_t die = 0; die < Dice; ++die) {
        rolls *= DieFaces;
    }
    for (int roll = 0; roll < rolls; ++roll) {
        std::array<int, Dice> faces{};
        int rest = roll;
        for (int& face : faces) {
            face = rest % DieFaces + 1;
            rest /= DieFaces;
        }
        visit(faces);
    }
}

// Values chosen so far, lowest first; with k_v copies of each value v, `powers` is
// prod(count_v^k_v) and `factorials` prod(k_v!).
struct Multiset {
    SixValues values{};
    std::size_t size = 0;
    std::uint64_t powers = 1;
    std::uint64_t factorials = 1;
};

std::uint64_t factorial(std::size_t n) {
    std::uint64_t product = 1;
    for (std::size_t i = 2; i <= n; ++i) {
        product *= i;
    }
    return product;
}

std::uint64_t power(std::uint64_t base, std::size_t exponent) {
    std::uint64_t product = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        product *= base;
    }
    return product;
}

// Chooses how many of the remaining values are `value`, then moves on to the next higher one.
// A multiset with k_v copies of each value v arises from 6! / prod(k_v!) orders, each of
// prod(count_v^k_v) rolls; the sum over all multisets is (sum of counts)^6, which for 4d6 is
// 1296^6 < 2^63, so every product fits.
void addMultisets(ValueTally& tally, const ValueHistogram& counts, std::size_t value,
                  Multiset chosen) {
    if (chosen.size == ValueCount) {
        const std::uint64_t orders = factorial(ValueCount) / chosen.factorials;
        addValues(tally, chosen.values, orders * chosen.powers);
        return;
    }
    if (value >= counts.size()) {
        return;
    }
    for (std::size_t copies = 0; chosen.size + copies <= ValueCount; ++copies) {
        if (copies > 0 && counts[value] == 0) {
            break;
        }
        Multiset next = chosen;
        for (std::size_t i = 0; i < copies; ++i) {
            next.values[next.size++] = static_cast<std::uint16_t>(value);
        }
        next.powers = chosen.powers * power(counts[value], copies);
        next.factorials = chosen.factorials * factorial(copies);
        addMultisets(tally, counts, value + 1, next);
    }
}

} // namespace

ValueHistogram fourDiceDropLowestCounts() {
    ValueHistogram counts{};
    forEachRoll<4>([&counts](const std::array<int, 4>& faces) {
        const int sum = std::accumulate(faces.begin(), faces.end(), 0);
        counts[static_cast<std::size_t>(sum - *std::min_element(faces.begin(), faces.end()))]++;
    });
    return counts;
}

ValueHistogram threeDiceCounts() {
    ValueHistogram counts{};
    forEachRoll<3>([&counts](const std::array<int, 3>& faces) {
        counts[static_cast<std::size_t>(std::accumulate(faces.begin(), faces.end(), 0))]++;
    });
    return counts;
}

ValueTally tallySixRolls(const ValueHistogram& singleValueCounts) {
    ValueTally tally;
    addMultisets(tally, singleValueCounts, 0, Multiset{});
    return tally;
}

ValueTally tallyFixedArray() {
    ValueTally tally;
    addValues(tally, SixValues{8, 10, 12, 13, 14, 15});
    return tally;
}
