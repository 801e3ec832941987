#pragma once

#include "Strategy.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

inline constexpr std::uint64_t DefaultTables = 100000;

struct Options {
    bool help = false;
    std::uint64_t tables = DefaultTables;
    std::optional<std::uint64_t> seed;     // none: taken from the clock
    std::vector<BonusStrategy> strategies; // in the order they are reported
    std::string markdownPath;              // empty: standard output
    std::string plotPath;                  // empty: no picture
    std::optional<unsigned> threads;       // none: one per core
};

struct OptionError {
    std::string message;
};

// Reads the arguments after the program name.
std::variant<Options, OptionError> parseOptions(std::span<const std::string> arguments);

std::string usageText();
