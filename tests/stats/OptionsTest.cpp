/*
 * Tests parseOptions, which turns argument words into either an Options or an OptionError carrying
 * the message to show. Single tests cover the defaults, the two spellings of a value, "-" for
 * standard output, --version and a code given with a name. A parameterised suite runs each row of
 * bad arguments and compares the exact error message. Each row is named so it can be listed and
 * picked out by name.
 */
#include "Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lets the tests pass brace lists of strings directly.
std::variant<Options, OptionError> parsed(const std::vector<std::string>& arguments) {
    return parseOptions(arguments);
}

TEST(Options, DefaultsToEveryStrategyOnTheDefaultTables) {
    const auto result = parsed({});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    const auto& options = std::get<Options>(result);
    EXPECT_EQ(options.tables, 100000U);
    // An unset seed and thread count are left empty, not set to a default number.
    EXPECT_FALSE(options.seed);
    EXPECT_FALSE(options.threads);
    EXPECT_EQ(options.strategies.size(), AllStrategies.size());
    EXPECT_EQ(options.markdownPath, "-") << "standard output";
    EXPECT_FALSE(options.version);
    EXPECT_TRUE(options.plotPath.empty());
    EXPECT_FALSE(options.code) << "the window's coin, not deals from a code";
}

TEST(Options, TakeTheirValueNextOrAfterAnEqualsSign) {
    const auto result = parsed({"--tables=5000", "--seed", "18446744073709551615", "--strategy",
                                "spread", "--threads=2", "--markdown", "out.md", "--plot=p.png"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    const auto& options = std::get<Options>(result);
    EXPECT_EQ(options.tables, 5000U);
    // 2^64 - 1, the largest seed taken; SeedTooLarge shows that 2^64 is refused.
    EXPECT_EQ(options.seed, 18446744073709551615U);
    // A single strategy name gives a list of just that one strategy.
    EXPECT_EQ(options.strategies, std::vector{BonusStrategy::Spread});
    EXPECT_EQ(options.threads, 2U);
    EXPECT_EQ(options.markdownPath, "out.md");
    EXPECT_EQ(options.plotPath, "p.png");
}

// "-" names standard output, the usual way; --version is an option like --help.
TEST(Options, TakeADashForStandardOutputAndKnowTheVersion) {
    // Both spellings, the next word and after '=', must give the dash, not an empty path.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--markdown", "-"}, {"--markdown=-"}}) {
        const auto result = parsed(arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(result));
        EXPECT_EQ(std::get<Options>(result).markdownPath, "-");
    }
    const auto result = parsed({"--version"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    EXPECT_TRUE(std::get<Options>(result).version);
    // --version does not also set help.
    EXPECT_FALSE(std::get<Options>(result).help);
    // The version macro is joined to the literals at compile time; the text ends in a newline.
    EXPECT_EQ(versionText(), "quendelhof-stats " QUENDELHOF_TEST_VERSION "\n");
}

// The code and the name as entered; normalising them is the deal's business.
TEST(Options, TakeACodeAndANameTogether) {
    // 4294967295 (2^32 - 1) is the most tables allowed with --code, one per deal number;
    // MoreTablesThanDeals refuses one more.
    const auto result =
        parsed({"--code", "  Eberesche ", "--name=GRAUWOLF", "--tables", "4294967295"});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    // The surrounding spaces are kept as entered.
    EXPECT_EQ(std::get<Options>(result).code, "  Eberesche ");
    EXPECT_EQ(std::get<Options>(result).name, "GRAUWOLF");
}

// The name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores.
struct BadArguments {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const BadArguments& row, std::ostream* out) {
    *out << row.name;
}

class BadOptionsTest : public testing::TestWithParam<BadArguments> {};

// Each row must be refused, and with exactly its message.
TEST_P(BadOptionsTest, SayWhatIsWrong) {
    const auto result = parsed(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<OptionError>(result));
    EXPECT_EQ(std::get<OptionError>(result).message, GetParam().message);
}

// A lone "-" is an unexpected argument, and a single dash before a word is an unknown option, not
// a short form of a long one. The empty --markdown value gives the same message in both spellings.
// --code and --name must come together. Their values are checked by the deal's own rules, whose
// messages are in German. --seed is refused with a code because the tables are the code's deals 1
// to N. The last lambda names each instance after its row.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadOptionsTest,
    testing::Values(
        BadArguments{"Unknown", {"--colour"}, "unknown option '--colour'"},
        BadArguments{"Positional", {"1000"}, "unexpected argument '1000'"},
        BadArguments{"DashAlone", {"-"}, "unexpected argument '-'"},
        BadArguments{"ShortUnknown", {"-x"}, "unknown option '-x'"},
        BadArguments{"ShortWithWord", {"-tables"}, "unknown option '-tables'"},
        BadArguments{"VersionWithValue", {"--version=1"}, "option '--version' takes no value"},
        BadArguments{"HelpWithValue", {"--help=all"}, "option '--help' takes no value"},
        BadArguments{"EmptyMarkdown",
                     {"--markdown="},
                     "invalid value '' for --markdown: a file name, or - for standard output"},
        BadArguments{"EmptyMarkdownNext",
                     {"--markdown", ""},
                     "invalid value '' for --markdown: a file name, or - for standard output"},
        BadArguments{"MissingValue", {"--tables"}, "option '--tables' needs a value"},
        BadArguments{"ZeroTables",
                     {"--tables", "0"},
                     "invalid value '0' for --tables: a whole number from 1 to 10^12"},
        BadArguments{"NegativeTables",
                     {"--tables=-5"},
                     "invalid value '-5' for --tables: a whole number from 1 to 10^12"},
        BadArguments{"TablesWithUnit",
                     {"--tables", "10k"},
                     "invalid value '10k' for --tables: a whole number from 1 to 10^12"},
        BadArguments{"SeedTooLarge",
                     {"--seed", "18446744073709551616"},
                     "invalid value '18446744073709551616' for --seed: a whole number from 0 to "
                     "2^64 - 1"},
        BadArguments{"EmptyThreads",
                     {"--threads="},
                     "invalid value '' for --threads: a whole number from 1 to 1024"},
        BadArguments{"NoStrategy",
                     {"--strategy", "random"},
                     "invalid value 'random' for --strategy: highest, lowest, spread or all"},
        BadArguments{"PlotNotPng",
                     {"--plot", "stats.svg"},
                     "invalid value 'stats.svg' for --plot: a file name ending in .png"},
        BadArguments{"CodeWithoutName",
                     {"--code", "Eberesche"},
                     "options '--code' and '--name' go together"},
        BadArguments{
            "NameWithoutCode", {"--name", "Grauwolf"}, "options '--code' and '--name' go together"},
        BadArguments{"EmptyCode",
                     {"--code", " ", "--name", "Grauwolf"},
                     "invalid value ' ' for --code: Der Code ist leer."},
        BadArguments{"NameWithTheSeparator",
                     {"--code", "Eberesche", "--name", "Grau·wolf"},
                     "invalid value 'Grau·wolf' for --name: Der Name darf keinen Mittelpunkt (·) "
                     "enthalten, er trennt die Felder der Prüfzeile."},
        BadArguments{"CodeWithASeed",
                     {"--code", "Eberesche", "--name", "Grauwolf", "--seed", "1"},
                     "option '--seed' has no use with '--code': the tables are the code's deals 1 "
                     "to N"},
        BadArguments{"MoreTablesThanDeals",
                     {"--code", "Eberesche", "--name", "Grauwolf", "--tables", "4294967296"},
                     "with '--code' at most 4294967295 tables, one for each deal number"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
