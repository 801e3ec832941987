#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// Deals are counted from 1; the key holds the number in decimal.
inline constexpr std::uint32_t LastDealNumber = std::numeric_limits<std::uint32_t>::max();

// A number from 0 to largest as the check line writes it: decimal digits only, no sign, no
// leading zero, so that each number has one spelling.
std::optional<std::uint64_t> readWholeNumber(std::string_view digits, std::uint64_t largest);

// A deal's number, 1 to LastDealNumber.
std::optional<std::uint32_t> readDealNumber(std::string_view digits);
