#pragma once

#include "Strategy.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline constexpr std::uint64_t DefaultTables = 100000;

// The name that stands for standard output.
inline constexpr std::string_view StandardOutput = "-";

struct Options {
    bool help = false;
    bool version = false;
    std::uint64_t tables = DefaultTables;
    std::optional<std::uint64_t> seed;        // none: taken from the clock
    std::vector<BonusStrategy> strategies;    // in the order they are reported
    std::string markdownPath{StandardOutput}; // never empty
    std::string plotPath;                     // empty: no picture
    std::optional<unsigned> threads;          // none: one per core
    std::optional<std::string> code;          // with name: tables 1 to N of a deal from a code
    std::optional<std::string> name;
};

struct OptionError {
    std::string message;
};

// Reads the arguments after the program name.
std::variant<Options, OptionError> parseOptions(std::span<const std::string> arguments);

std::string usageText();

// "quendelhof-stats" and the version of the project.
std::string versionText();
