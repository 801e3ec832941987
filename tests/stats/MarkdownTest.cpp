/*
 * Tests the Markdown report that writeMarkdown builds from makeReport, the exact counts of
 * countExactly over dealtPileSets, and the played figures of simulate. The fixture builds two
 * reports once per suite: 40 tables with seed 99, and 2000 tables with seed 5. Its tests only read
 * them. Other tests build their own report: one with too few tables, and one with a shuffle that
 * never moves the deck. Each text is split into lines and grouped into tables under their latest
 * heading, then checked for shape and for fixed phrases.
 */
#include "Markdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// std::getline drops each newline, so a text ending in a newline gives no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t cellsOf(const std::string& row) {
    // Only rows starting with '|' reach this, so the count is at least one. "| a | b |" has three
    // pipes, giving two cells.
    return static_cast<std::size_t>(std::count(row.begin(), row.end(), '|')) - 1;
}

// A Markdown table: a header, a rule of dashes, and rows of as many cells as the header.
struct Table {
    std::string heading;
    std::vector<std::string> rows; // header and rule first
};

// A table starts at a '|' line whose previous line is not one. Its heading is the latest '#' line,
// which carries over, so two tables under one heading share it. The first '|' line always opens a
// table, so tables.back() has something to refer to.
std::vector<Table> tablesOf(const std::vector<std::string>& lines) {
    std::vector<Table> tables;
    std::string heading;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("#")) {
            heading = lines[i];
        } else if (lines[i].starts_with("|") && (i == 0 || !lines[i - 1].starts_with("|"))) {
            tables.push_back(Table{heading, {}});
        }
        if (lines[i].starts_with("|")) {
            tables.back().rows.push_back(lines[i]);
        }
    }
    return tables;
}

// With the default shuffle maker, the report names the program's own shuffle, as
// SaysHowItCountedAndWhatItPlayed checks.
std::string reportOf(std::uint64_t tables, std::uint64_t seed,
                     const TestShuffleMaker& shuffle = {}) {
    SimulationSettings settings;
    settings.tables = tables;
    settings.seed = seed;
    settings.threads = 2;
    settings.strategies.assign(AllStrategies.begin(), AllStrategies.end());
    settings.shuffle = shuffle;
    std::ostringstream out;
    writeMarkdown(out, makeReport(settings, countExactly(settings.strategies, dealtPileSets()),
                                  simulate(settings)));
    return out.str();
}

class MarkdownReport : public testing::Test {
protected:
    // Each report runs a whole simulation, so it is built once for the suite rather than per test.
    // few() and enough() dereference these pointers, so they are only valid between this call and
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        few_ = new std::string(reportOf(40, 99));
        enough_ = new std::string(reportOf(2000, 5));
    }
    static void TearDownTestSuite() {
        delete few_;
        few_ = nullptr;
        delete enough_;
        enough_ = nullptr;
    }
    static const std::string& few() { return *few_; }
    static const std::string& enough() { return *enough_; }

private:
    static inline std::string* few_ = nullptr;
    static inline std::string* enough_ = nullptr;
};

TEST_F(MarkdownReport, HasWellFormedTables) {
    const std::vector<Table> tables = tablesOf(linesOf(few()));
    ASSERT_EQ(tables.size(), 6U);
    // Six methods twice; twelve figures for each of the three strategies; seven card values.
    const std::vector<std::size_t> rowsAfterRule{6, 6, 12, 12, 12, 7};
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Table& table = tables[t];
        SCOPED_TRACE(table.heading);
        ASSERT_GE(table.rows.size(), 2U);
        // The count excludes the header and the rule of dashes.
        EXPECT_EQ(table.rows.size() - 2, rowsAfterRule[t]);
        // The rule may hold only pipes, dashes, alignment colons and spaces.
        EXPECT_TRUE(table.rows[1].find_first_not_of("|-: ") == std::string::npos) << table.rows[1];
        for (const std::string& row : table.rows) {
            EXPECT_EQ(cellsOf(row), cellsOf(table.rows[0])) << row;
        }
    }
    EXPECT_EQ(tables[0].heading, "### Mean of each value, sorted from the lowest to the highest");
    EXPECT_EQ(cellsOf(tables[0].rows[0]), 8U) << "method, six ranks, total";
    EXPECT_EQ(tables[2].heading, "#### cards, each bonus card on the highest pile it fits");
    EXPECT_EQ(tables[2].rows[0], "| figure | exact | played | standard error | difference |");
}

TEST_F(MarkdownReport, SaysHowItCountedAndWhatItPlayed) {
    EXPECT_NE(few().find("through all 22,641 different ways the 18 cards can fall into six piles"),
              std::string::npos);
    EXPECT_NE(few().find("40 tables, seed 99, shuffled with the program's own shuffle"),
              std::string::npos);
    EXPECT_NE(few().find("scaled by 17/18: each deck holds every card exactly once"),
              std::string::npos);
}

// The card figures are exact, and the played ones come with a standard error taken from the
// exact spread, so no interval of zero width is printed for a figure all tables share.
TEST_F(MarkdownReport, PrintsNoIntervalOfZeroWidth) {
    // Both reports must pass, whatever their number of tables.
    for (const std::string* text : {&few(), &enough()}) {
        EXPECT_EQ(text->find("±"), std::string::npos);
        EXPECT_EQ(text->find("| 0.0000 | +"), std::string::npos);
    }
    // A figure identical on every table gets the word "none" in place of an interval.
    EXPECT_NE(few().find("| no value below 8 | 100.00 % | 100.00 % | 0.00 % | none: the same on "
                         "every table |"),
              std::string::npos);
}

TEST_F(MarkdownReport, WarnsWhenTooFewTablesWerePlayed) {
    EXPECT_NE(few().find("**Too few tables for these tests to mean much:**"), std::string::npos);
    EXPECT_NE(few().find("a card the deck holds once is expected only 2.2 times"),
              std::string::npos);
    EXPECT_EQ(enough().find("Too few tables"), std::string::npos);
    // Anywhere in the 2000-table report, the word "fails" would mean a test rejected the shuffle.
    EXPECT_EQ(enough().find("fails"), std::string::npos) << "the program's shuffle passes";
    EXPECT_NE(enough().find("cells (each set expected at least 5 times"), std::string::npos);
}

TEST(MarkdownOfTooFewTables, SkipsThePileTest) {
    // Six tables are too few for the pile test even to be attempted.
    const std::string text = reportOf(6, 1);
    EXPECT_NE(text.find("too few tables for this test"), std::string::npos);
}

TEST(MarkdownOfABadShuffle, SaysThatItFails) {
    // Every table's deck is set to StartOrder whatever the seed, so every deal is the same and the
    // test must reject it at p < 0.001.
    const std::string text = reportOf(2000, 1, [](std::uint64_t) -> TestShuffle {
        return [](CardTable& table) { table.Deck = StartOrder; };
    });
    EXPECT_NE(text.find("p < 0.001: **the shuffle fails this test**"), std::string::npos);
}

} // namespace
