#include "CodeText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Normalised {
    std::string entered;
    std::string normal;
};

TEST(NormaliseCodeText, TidiesWhiteSpaceAndLowersOnlyAToZAndTheUmlauts) {
    const std::vector<Normalised> rows{
        {"Eberesche", "eberesche"},
        {"  Eberesche ", "eberesche"},
        {"ALTE   EICHE", "alte eiche"},
        {"\tAlte\r\nEiche\n", "alte eiche"},
        {"Alte\u00A0Eiche", "alte eiche"},                    // no-break space
        {"\u3000Alte\u2003\u2028 Eiche\u0085", "alte eiche"}, // ideographic, em, line separator
        {"\u1680A\u200AB\u202FC\u205FD\u2029", "a b c d"},
        {"ÄÖÜ äöü", "äöü äöü"},
        {"ÉCLAIR", "Éclair"}, // É is no letter A to Z
        {"STRASSE ẞ Ÿ", "strasse ẞ Ÿ"},
        {"Wolf-7 & Co.", "wolf-7 & co."},
        {"A\u0308", "a\u0308"},   // an Ä of two characters: the A alone is lowered
        {"A\u200BB", "a\u200Bb"}, // a zero-width space is no white space
        {"A\xFF"
         "B\xC3",
         "a\xFF"
         "b\xC3"},                        // bytes that are no UTF-8 pass as they are
        {"\xC3\x84\xC3", "\xC3\xA4\xC3"}, // Ä, then a cut-off character
        {"", ""},
        {" \t ", ""},
    };
    for (const Normalised& row : rows) {
        EXPECT_EQ(normaliseCodeText(row.entered), row.normal) << row.entered;
    }
}

TEST(TidyWhiteSpace, KeepsTheCapitals) {
    EXPECT_EQ(tidyWhiteSpace("  GRAU\u00A0 WOLF \n"), "GRAU WOLF");
}

struct Refusal {
    std::string text;
    CodeTextRole role;
    std::optional<std::string> message;
};

std::string times(std::size_t count, const std::string& text) {
    std::string many;
    for (std::size_t i = 0; i < count; ++i) {
        many += text;
    }
    return many;
}

TEST(RefusalOfCodeText, RefusesWhatCannotBeACodeOrAName) {
    using enum CodeTextRole;
    const std::string dot = "darf keinen Mittelpunkt (·) enthalten, er trennt die Felder der "
                            "Prüfzeile.";
    const std::vector<Refusal> rows{
        {"Eberesche", Code, std::nullopt},
        {"Alte\tEiche\n", Name, std::nullopt},   // white space, not control characters
        {"Alte\u0085Eiche", Name, std::nullopt}, // a control character that is white space
        {"", Code, "Der Code ist leer."},
        {" \t\u00A0\n", Name, "Der Name ist leer."},
        {"Ebe·resche", Code, "Der Code " + dot},
        {"·", Name, "Der Name " + dot},
        {"Ebe\x01resche", Code, "Der Code enthält ein Steuerzeichen."},
        {std::string("Ebe\0resche", 10), Name, "Der Name enthält ein Steuerzeichen."},
        {"Ebe\x7Fresche", Code, "Der Code enthält ein Steuerzeichen."},
        {"Ebe\u0090resche", Code, "Der Code enthält ein Steuerzeichen."},
        {"Ebe\xFFresche", Code, "Der Code ist kein gültiger UTF-8-Text."},
        {"\xC0\xAF", Code, "Der Code ist kein gültiger UTF-8-Text."},         // overlong "/"
        {"\xED\xA0\x80", Name, "Der Name ist kein gültiger UTF-8-Text."},     // a surrogate
        {"\xF4\x90\x80\x80", Name, "Der Name ist kein gültiger UTF-8-Text."}, // past U+10FFFF
        {"Eberesche\xC3", Code, "Der Code ist kein gültiger UTF-8-Text."},    // cut short
    };
    for (const Refusal& row : rows) {
        EXPECT_EQ(refusalOfCodeText(row.text, row.role), row.message) << row.text;
    }
}

// 64 characters are counted as code points of the normalised text: not bytes, not UTF-16 units,
// and not the white space that normalising takes away.
TEST(RefusalOfCodeText, TakesAtMost64CharactersAfterNormalising) {
    using enum CodeTextRole;
    const std::string tooLong = "Der Name ist länger als 64 Zeichen.";
    const std::vector<Refusal> rows{
        {times(64, "a"), Name, std::nullopt},
        {times(65, "a"), Name, tooLong},
        {times(64, "ä"), Name, std::nullopt}, // 128 bytes
        {times(64, "😀"), Name, std::nullopt}, // 256 bytes, 128 UTF-16 units
        {times(65, "😀"), Name, tooLong},
        {"   " + times(64, "a") + "\t\n", Name, std::nullopt},
        {times(32, "a") + "          " + times(31, "a"), Name, std::nullopt},
        {times(32, "a") + " " + times(32, "a"), Name, tooLong},
    };
    for (const Refusal& row : rows) {
        EXPECT_EQ(refusalOfCodeText(row.text, row.role), row.message) << row.text;
    }
}

} // namespace
