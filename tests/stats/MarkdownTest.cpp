#include "Markdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::size_t cellsOf(const std::string& row) {
    return static_cast<std::size_t>(std::count(row.begin(), row.end(), '|')) - 1;
}

// A Markdown table: a header, a rule of dashes, and rows of as many cells as the header.
struct Table {
    std::string heading;
    std::vector<std::string> rows; // header and rule first
};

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

class MarkdownReport : public testing::Test {
protected:
    static void SetUpTestSuite() {
        SimulationSettings settings;
        settings.tables = 40;
        settings.seed = 99;
        settings.threads = 2;
        settings.strategies.assign(AllStrategies.begin(), AllStrategies.end());
        std::ostringstream out;
        writeMarkdown(out, makeReport(settings, simulate(settings)));
        text_ = new std::string(out.str());
    }
    static void TearDownTestSuite() {
        delete text_;
        text_ = nullptr;
    }
    static const std::string& text() { return *text_; }

private:
    static inline std::string* text_ = nullptr;
};

TEST_F(MarkdownReport, HasThreeWellFormedTables) {
    const std::vector<Table> tables = tablesOf(linesOf(text()));
    ASSERT_EQ(tables.size(), 3U);
    const std::vector<std::size_t> rowsAfterRule{6, 6, 7}; // six methods; seven card values
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const Table& table = tables[t];
        SCOPED_TRACE(table.heading);
        ASSERT_GE(table.rows.size(), 2U);
        EXPECT_EQ(table.rows.size() - 2, rowsAfterRule[t]);
        EXPECT_TRUE(table.rows[1].find_first_not_of("|-: ") == std::string::npos) << table.rows[1];
        for (const std::string& row : table.rows) {
            EXPECT_EQ(cellsOf(row), cellsOf(table.rows[0])) << row;
        }
    }
    EXPECT_EQ(tables[0].heading, "### Mean of each value, sorted from the lowest to the highest");
    EXPECT_EQ(cellsOf(tables[0].rows[0]), 8U) << "method, six ranks, total";
}

// Sampled means carry their interval, exact ones do not.
TEST_F(MarkdownReport, GivesIntervalsForTheCardsOnly) {
    const std::vector<Table> tables = tablesOf(linesOf(text()));
    ASSERT_FALSE(tables.empty());
    for (std::size_t r = 2; r < tables[0].rows.size(); ++r) {
        const std::string& row = tables[0].rows[r];
        const bool cards = row.starts_with("| cards");
        EXPECT_EQ(row.find("±") != std::string::npos, cards) << row;
    }
    EXPECT_NE(text().find("40 tables, seed 99"), std::string::npos);
    EXPECT_NE(text().find("degrees of freedom, p = "), std::string::npos);
}

} // namespace
