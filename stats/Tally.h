#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Six attribute values, sorted from the lowest to the highest.
inline constexpr std::size_t ValueCount = 6;
using SixValues = std::array<std::uint16_t, ValueCount>;

inline constexpr std::uint16_t HighestValue = 18;
inline constexpr std::uint16_t HighestTotal = HighestValue * ValueCount;
// The second share players ask about: sets with no value below this one.
inline constexpr std::uint16_t LowValueLimit = 8;

// Counts per value 0..N-1; the weight of each outcome is added where it falls.
template <std::size_t N> using Histogram = std::array<std::uint64_t, N>;
using ValueHistogram = Histogram<HighestValue + 1>;
using TotalHistogram = Histogram<HighestTotal + 1>;

// What many sets of six values gave: for each rank (0 = lowest) how often each value, the
// totals, the spreads (highest minus lowest), and the two shares players ask about. Every
// field is a whole count, so tallies add up exactly in any order.
struct ValueTally {
    std::uint64_t weight = 0; // the sets counted, each with its weight
    std::array<ValueHistogram, ValueCount> ranks{};
    TotalHistogram totals{};
    ValueHistogram spreads{};
    std::uint64_t withEighteen = 0;
    std::uint64_t noneBelowLimit = 0;

    friend bool operator==(const ValueTally&, const ValueTally&) = default;
};

// Counts one set of six sorted values, as many times as the weight says.
void addValues(ValueTally& tally, const SixValues& sorted, std::uint64_t weight = 1);

ValueTally& operator+=(ValueTally& tally, const ValueTally& other);
