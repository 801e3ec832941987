/*
 * Reads decimal numbers in their single spelling; a deal number is the case that also excludes 0.
 */
#include "DealNumber.h"

std::optional<std::uint64_t> readWholeNumber(std::string_view digits, std::uint64_t largest) {
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) {
        return std::nullopt;
    }
    std::uint64_t number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        const auto value = static_cast<std::uint64_t>(digit - '0');
        // The test comes before multiplying, so the number never passes largest. With largest 255,
        // 25 followed by 5 passes, since (255 - 5) / 10 = 25. 25 followed by 6 fails, since 249 /
        // 10 = 24.
        if (value > largest || number > (largest - value) / 10) {
            return std::nullopt;
        }
        number = number * 10 + value;
    }
    return number;
}

std::optional<std::uint32_t> readDealNumber(std::string_view digits) {
    const auto number = readWholeNumber(digits, LastDealNumber);
    if (!number || *number == 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*number);
}
