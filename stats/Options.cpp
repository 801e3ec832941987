/*
 * Turns the command line into an Options value, or into one OptionError message, and supplies the
 * help and version texts. parseOptions reads the arguments once. It sets the --help, -h and
 * --version flags wherever they appear. Every other argument must be a long option, whose value
 * comes after '=' or, when takesValue lists the option, from the next argument; apply then checks
 * that value and stores it. The checks that join several options run only after every argument is
 * read, so the order of options on the line does not matter. The first error found ends parsing.
 */
#include "Options.h"

#include "CodeText.h"
#include "DealNumber.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace {

// The messages in apply spell out these limits as text, so a change here needs the matching
// message changed too.
constexpr std::uint64_t MaxTables = 1'000'000'000'000;
constexpr unsigned MaxThreads = 1024;

// Accepts only when the whole text is an unsigned decimal within [lowest, highest]. For example,
// "12x" stops from_chars at 'x' and is refused, "-5" and "+5" fail to parse, and a number above
// 2^64 - 1 gives result_out_of_range.
std::optional<std::uint64_t> numberIn(std::string_view text, std::uint64_t lowest,
                                      std::uint64_t highest) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        number < lowest || number > highest) {
        return std::nullopt;
    }
    return number;
}

// For example, ("--threads", "0", "a whole number from 1 to 1024") gives "invalid value '0' for
// --threads: a whole number from 1 to 1024".
OptionError badValue(std::string_view option, std::string_view value, std::string_view wanted) {
    return {"invalid value '" + std::string(value) + "' for " + std::string(option) + ": " +
            std::string(wanted)};
}

// Applies one option and its value to `options`; returns a message when it cannot.
std::optional<OptionError> apply(Options& options, std::string_view option,
                                 std::string_view value) {
    // Each branch overwrites what an earlier copy of the same option stored, so "--tables 5
    // --tables 7" leaves 7.
    if (option == "--tables") {
        const auto tables = numberIn(value, 1, MaxTables);
        if (!tables) {
            return badValue(option, value, "a whole number from 1 to 10^12");
        }
        options.tables = *tables;
    } else if (option == "--seed") {
        // The range is all of uint64, so only text that is not a number, or that overflows, fails
        // here.
        options.seed = numberIn(value, 0, std::numeric_limits<std::uint64_t>::max());
        if (!options.seed) {
            return badValue(option, value, "a whole number from 0 to 2^64 - 1");
        }
    } else if (option == "--threads") {
        const auto threads = numberIn(value, 1, MaxThreads);
        if (!threads) {
            return badValue(option, value, "a whole number from 1 to 1024");
        }
        // The value is at most 1024, so the cast loses nothing.
        options.threads = static_cast<unsigned>(*threads);
    } else if (option == "--strategy") {
        // "all" brings back every strategy in AllStrategies order, and a single name replaces the
        // list with that one strategy.
        if (value == "all") {
            options.strategies.assign(AllStrategies.begin(), AllStrategies.end());
        } else if (const auto strategy = strategyNamed(value)) {
            options.strategies = {*strategy};
        } else {
            return badValue(option, value, "highest, lowest, spread or all");
        }
    } else if (option == "--markdown") {
        // An empty value can come from "--markdown=" or from an empty next argument. "-" passes
        // here and stands for standard output.
        if (value.empty()) {
            return badValue(option, value, "a file name, or - for standard output");
        }
        options.markdownPath = value;
    } else if (option == "--plot") {
        // The size check refuses a bare ".png" that has no name before it. The match is
        // case-sensitive, so ".PNG" is refused.
        if (!value.ends_with(".png") || value.size() == 4) {
            return badValue(option, value, "a file name ending in .png");
        }
        options.plotPath = value;
    } else if (option == "--code" || option == "--name") {
        const CodeTextRole role = option == "--code" ? CodeTextRole::Code : CodeTextRole::Name;
        if (const auto refusal = refusalOfCodeText(value, role)) {
            return badValue(option, value, *refusal);
        }
        (role == CodeTextRole::Code ? options.code : options.name) = std::string(value);
    } else if (option == "--help" || option == "--version") {
        // Reached only for "--help=..." or "--version=...", because parseOptions handles the bare
        // forms before apply.
        return OptionError{"option '" + std::string(option) + "' takes no value"};
    } else {
        return OptionError{"unknown option '" + std::string(option) + "'"};
    }
    return std::nullopt;
}

// This list must match the branches of apply that take a value. An option missing from it would be
// applied with an empty value and be refused.
bool takesValue(std::string_view option) {
    for (const std::string_view known : {"--tables", "--seed", "--threads", "--strategy",
                                         "--markdown", "--plot", "--code", "--name"}) {
        if (option == known) {
            return true;
        }
    }
    return false;
}

} // namespace

std::variant<Options, OptionError> parseOptions(std::span<const std::string> arguments) {
    Options options;
    // With no --strategy option, every strategy is played and reported.
    options.strategies.assign(AllStrategies.begin(), AllStrategies.end());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help and version do not stop parsing, so a bad argument after them still gives an error.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument == "--version") {
            options.version = true;
            continue;
        }
        // "-" alone names standard output, where an option's value may take it.
        if (!argument.starts_with("-") || argument == "-") {
            return OptionError{"unexpected argument '" + std::string(argument) + "'"};
        }
        if (!argument.starts_with("--")) {
            return OptionError{"unknown option '" + std::string(argument) + "'"};
        }
        std::string_view option = argument;
        std::string_view value;
        // The split is at the first '=', so "--name=a=b" gives the value "a=b". An option that
        // takes no value still reaches apply when written with '='.
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        } else if (takesValue(option)) {
            // The next argument is taken as the value even when it starts with '-': "--markdown -"
            // means standard output, and "--seed --tables" fails as a number.
            if (i + 1 == arguments.size()) {
                return OptionError{"option '" + std::string(option) + "' needs a value"};
            }
            value = arguments[++i];
        }
        if (auto error = apply(options, option, value)) {
            return *error;
        }
    }
    // --code and --name must both be given or both be left out.
    if (options.code.has_value() != options.name.has_value()) {
        return OptionError{"options '--code' and '--name' go together"};
    }
    if (options.code && options.seed) {
        return OptionError{"option '--seed' has no use with '--code': the tables are the code's "
                           "deals 1 to N"};
    }
    // Each table is one deal number from 1 upward, so the table count cannot pass the last deal
    // number.
    if (options.code && options.tables > LastDealNumber) {
        return OptionError{"with '--code' at most 4294967295 tables, one for each deal number"};
    }
    return options;
}

// The defaults and limits written here restate DefaultTables and the checks in apply, so they must
// be changed together.
std::string usageText() {
    return R"(Usage: quendelhof-stats [OPTION]...
Count what the Quendelhof card method gives, exactly, over every way the cards
can fall, beside the usual dice methods (4d6 dropping the lowest die, 3d6, a
fixed array). Then play many tables with the program's own shuffle and engine,
and set their figures beside the exact ones.

  --tables N       tables to play (default 100000)
  --seed S         seed of the random source (default: from the clock; the seed
                   used is written into the report, so a run can be repeated)
  --strategy NAME  where the bonus 2 and then the 1 go, each card on the table
                   as it is when the card is placed: highest (each on the
                   highest pile it fits), lowest (each on the pile lowest at
                   that moment, often the same one), spread (the 2 on the
                   lowest pile, the 1 on the lowest other pile), or all (the
                   default)
  --markdown FILE  write the Markdown report to FILE; - (the default) is
                   standard output
  --plot FILE.png  draw the distributions into a PNG picture
  --threads N      threads to play on (default: one per core, at most one per
                   1024 tables)
  --code CODE      play deals from a code instead, tables 1 to N of CODE and
  --name NAME      NAME, each shuffled with the coin drawn from SHA-256 of the
                   code, the name and the deal's number (no seed then)
  -h, --help       show this help and exit
  --version        show the version and exit

Exit status: 0 on success, 1 if the report or the picture cannot be written,
2 for bad options.
)";
}

std::string versionText() {
    return std::string("quendelhof-stats ") + QUENDELHOF_VERSION + "\n";
}
