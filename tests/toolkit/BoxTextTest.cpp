/*
 * Table-driven tests of three text helpers: tk::withLineBreaks, tk::withFullStop and
 * tk::titleFromProgramFile. Each suite is a parameterised fixture over TextCase rows, pairing a
 * given input with the output expected from it, and the row's name serves both as the generated
 * test name and as its label in listings. The rows themselves state each helper's rules and
 * boundaries.
 */
#include "BoxText.h"
#include "ApplicationTitle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One row for any of the three suites; name becomes the test's suffix, so it must stay unique
// within its suite and use only letters, digits or underscores.
struct TextCase {
    const char* name;
    std::string given;
    std::string shown;

    friend void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }
};

class LineBreaks : public testing::TestWithParam<TextCase> {};

TEST_P(LineBreaks, EachPairOrLoneBreakIsOneLineBreak) {
    EXPECT_EQ(tk::withLineBreaks(GetParam().given), GetParam().shown);
}

// "\n\r" and "\r\n" each count as one break, so "a\n\r\n\rb" is two pairs and gives "a\n\nb",
// while "\n\n" is not a pair and keeps both breaks.
INSTANTIATE_TEST_SUITE_P(Texts, LineBreaks,
                         testing::Values(TextCase{"LineFeedThenReturn", "a\n\rb", "a\nb"},
                                         TextCase{"ReturnThenLineFeed", "a\r\nb", "a\nb"},
                                         TextCase{"LoneLineFeed", "a\nb", "a\nb"},
                                         TextCase{"LoneReturn", "a\rb", "a\nb"},
                                         TextCase{"EmptyLineBetweenPairs", "a\n\r\n\rb", "a\n\nb"},
                                         TextCase{"TwoLineFeeds", "a\n\nb", "a\n\nb"},
                                         TextCase{"PairAtTheEnd", "a\n\r", "a\n"},
                                         TextCase{"NoBreak", "Karten ziehen", "Karten ziehen"},
                                         TextCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

class FullStop : public testing::TestWithParam<TextCase> {};

TEST_P(FullStop, AddedOnlyAfterCodesAboveTheFullStop) {
    EXPECT_EQ(tk::withFullStop(GetParam().given), GetParam().shown);
}

// The boundary is the character code of '.': '/' sits just above it and gets one, ',' and '-' sit
// just below and do not; the umlaut's UTF-8 bytes lie above it.
INSTANTIATE_TEST_SUITE_P(
    Texts, FullStop,
    testing::Values(TextCase{"AfterLetter", "Bitmap ist ungültig", "Bitmap ist ungültig."},
                    TextCase{"AfterDigit", "Fehler 3", "Fehler 3."},
                    TextCase{"AfterQuestionMark", "Wie?", "Wie?."},
                    TextCase{"AfterUmlaut", "schön", "schön."}, TextCase{"AfterSlash", "a/", "a/."},
                    TextCase{"NotAfterFullStop", "Ende.", "Ende."},
                    TextCase{"NotAfterSpace", "Ende ", "Ende "},
                    TextCase{"NotAfterExclamationMark", "Halt!", "Halt!"},
                    TextCase{"NotAfterClosingParenthesis", "(so)", "(so)"},
                    TextCase{"NotAfterComma", "a,", "a,"}, TextCase{"NotAfterHyphen", "a-", "a-"},
                    TextCase{"NotOnEmptyText", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class ProgramTitle : public testing::TestWithParam<TextCase> {};

TEST_P(ProgramTitle, IsTheFileNameUpToItsFirstDotCapitalised) {
    EXPECT_EQ(tk::titleFromProgramFile(GetParam().given), GetParam().shown);
}

// Backslashes separate folders as slashes do, and only the first letter stays upper case
// ("QuenDelHof" gives "Quendelhof"); a name that starts with a dot leaves an empty title.
INSTANTIATE_TEST_SUITE_P(
    Paths, ProgramTitle,
    testing::Values(TextCase{"PlainProgram", "/opt/bin/quendelhof", "Quendelhof"},
                    TextCase{"UpperCaseWithExtension", "C:/Spiele/QUENDELHOF.EXE", "Quendelhof"},
                    TextCase{"WindowsFolders", "C:\\Spiele\\quendelhof.exe", "Quendelhof"},
                    TextCase{"UpToTheFirstDot", "quendel.hof.exe", "Quendel"},
                    TextCase{"MixedCase", "./QuenDelHof", "Quendelhof"},
                    TextCase{"OneLetter", "q", "Q"}, TextCase{"LeadingDot", "/tmp/.hidden", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
