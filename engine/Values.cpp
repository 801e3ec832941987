/*
 * Scores each pile from its cards into a zero-based array, then sorts it ascending.
 */
#include "Values.h"

#include <algorithm>

std::array<std::uint16_t, PileCount> sortedValues(const CardTable& table) {
    std::array<std::uint16_t, PileCount> values{};
    for (std::size_t p = 1; p <= PileCount; ++p) {
        values[p - 1] = pileTotal(table.Piles[p]);
    }
    std::sort(values.begin(), values.end());
    return values;
}
