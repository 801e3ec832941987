/*
 * Checks the check line both ways. It holds a version field and six fields joined by " · ": code,
 * name, deal number, pile of the 2, pile of the 1, and six values. writeCheckLine turns a
 * CheckLine into that text. readCheckLine returns a variant that holds either the CheckLine or an
 * UnreadableLine naming the field at fault with a German message. The tests cover round trips,
 * loose white space, each way every field can fail, and which field is named when several are
 * wrong.
 */
#include "CheckLine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace {

// GoodLine is exactly what writeCheckLine should produce for GoodFields, so the two are used
// together as the reference line.
const std::string GoodLine = "Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 1 · "
                             "2 auf Stapel 3 · 1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16";

// The fields in aggregate order are code, name, deal, pile of the 2, pile of the 1, and the values
// in rising order.
const CheckLine GoodFields{"Eberesche", "Grauwolf", 1, 3, 5, {9, 12, 14, 14, 15, 16}};

// The good line with one field, counted from 0, put in another's place.
std::string lineWith(std::size_t field, const std::string& replacement) {
    // Fields are indexed 0 to 6 in line order. Index 0 is the version, and index 6 is the values.
    std::array<std::string, 7> fields{"Quendelhof-Prüfzeile 1",
                                      "Code Eberesche",
                                      "Name Grauwolf",
                                      "Zug 1",
                                      "2 auf Stapel 3",
                                      "1 auf Stapel 5",
                                      "Werte 9, 12, 14, 14, 15, 16"};
    // at() rather than [] makes an index past 6 throw std::out_of_range instead of writing outside
    // the array.
    fields.at(field) = replacement;
    std::string line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        // The fields are joined with the separator, space, middle dot, space. With an empty
        // replacement, that field is just left empty between two separators.
        line += " · " + fields[i];
    }
    return line;
}

TEST(WriteCheckLine, WritesTheFieldsInTheirOrder) {
    EXPECT_EQ(writeCheckLine(GoodFields), GoodLine);
}

// The code and the name keep their capitals; the line stays one line.
TEST(WriteCheckLine, TidiesTheWhiteSpaceOfTheCodeAndTheName) {
    CheckLine fields = GoodFields;
    fields.code = "  Alte \t Eiche\n";
    fields.name = "GRAUWOLF ";
    // 4294967295 is the largest 32-bit unsigned value. It must be written in full, while the
    // reader refuses 4294967296 further down.
    fields.deal = 4294967295;
    // Runs of white space, tabs and newlines in the code shrink to one space, and the ends are
    // trimmed. The name keeps its capitals, so the check line shows the texts as entered.
    EXPECT_EQ(writeCheckLine(fields),
              "Quendelhof-Prüfzeile 1 · Code Alte Eiche · Name GRAUWOLF · Zug 4294967295 · "
              "2 auf Stapel 3 · 1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16");
}

TEST(ReadCheckLine, ReadsWhatWasWritten) {
    // The rows reach the edges a reader must keep. They include umlauts and an emoji outside the
    // Basic Multilingual Plane, the largest deal, both bonus cards on the same pile, and values
    // from 0 up to 18.
    const std::vector<CheckLine> rows{
        GoodFields,
        {"Alte Eiche", "Ölbaum Ühü", 4294967295, 6, 6, {8, 8, 8, 8, 8, 8}},
        {"ä", "😀", 12, 1, 2, {0, 1, 2, 3, 17, 18}},
    };
    for (const CheckLine& fields : rows) {
        const CheckLineReading reading = readCheckLine(writeCheckLine(fields));
        // ASSERT stops this row before std::get, which would throw std::bad_variant_access on an
        // UnreadableLine.
        ASSERT_TRUE(std::holds_alternative<CheckLine>(reading)) << writeCheckLine(fields);
        EXPECT_EQ(std::get<CheckLine>(reading), fields) << writeCheckLine(fields);
    }
}

TEST(ReadCheckLine, TakesAnyWhiteSpaceAroundAndInsideTheFields) {
    // The first row has doubled spaces and no spaces around a separator. It also has a tab, a
    // no-break space (U+00A0) inside a field, spaces around the commas and a trailing newline. The
    // second row ends in CRLF. Both must read the same as GoodLine.
    const std::vector<std::string> rows{
        "  Quendelhof-Prüfzeile  1·Code  Eberesche ·Name\tGrauwolf·  Zug 1 · 2  auf Stapel 3 ·"
        "1 auf\u00A0Stapel 5 · Werte 9,12 , 14,14,15,   16  \n",
        GoodLine + "\r\n",
    };
    for (const std::string& row : rows) {
        const CheckLineReading reading = readCheckLine(row);
        ASSERT_TRUE(std::holds_alternative<CheckLine>(reading)) << row;
        EXPECT_EQ(std::get<CheckLine>(reading), GoodFields) << row;
    }
    // White space inside the code shrinks to single spaces as the field is read, just as it does
    // when the line is written.
    const CheckLineReading spaced = readCheckLine(lineWith(1, "Code   Alte  Eiche"));
    ASSERT_TRUE(std::holds_alternative<CheckLine>(spaced));
    EXPECT_EQ(std::get<CheckLine>(spaced).code, "Alte Eiche");
}

// One refused line, the field the reader must blame, and the exact message it must give.
struct Unreadable {
    std::string line;
    LineField field;
    std::string message;
};

// The message for a field that does not have its form, with what the form's letters stand for.
std::string misshapen(int position, const std::string& form, const std::string& found,
                      const std::string& explanation = "") {
    // For example, misshapen(4, "Zug N", "Zug 0", "N eine ganze Zahl ab 1") gives "Das 4. Feld
    // sollte „Zug N“ lauten (N eine ganze Zahl ab 1), es lautet „Zug 0“." An empty explanation
    // drops the brackets, and an empty found text gives ", es ist leer." instead.
    return "Das " + std::to_string(position) + ". Feld sollte „" + form + "“ lauten" +
           (explanation.empty() ? "" : " (" + explanation + ")") +
           (found.empty() ? ", es ist leer." : ", es lautet „" + found + "“.");
}

TEST(ReadCheckLine, NamesTheFieldItCannotRead) {
    using enum LineField;
    // Each lambda fixes the position, form and explanation of one field, so a row only gives the
    // text that was found.
    const auto deal = [](const std::string& found) {
        return misshapen(4, "Zug N", found, "N eine ganze Zahl ab 1");
    };
    const auto two = [](const std::string& found) {
        return misshapen(5, "2 auf Stapel N", found, "N von 1 bis 6");
    };
    const auto one = [](const std::string& found) {
        return misshapen(6, "1 auf Stapel N", found, "N von 1 bis 6");
    };
    const auto values = [](const std::string& found) {
        return misshapen(7, "Werte a, b, c, d, e, f", found,
                         "sechs ganze Zahlen, die kleinste zuerst");
    };
    // The checks run in order: empty line, prefix, version, field count, then each field in turn.
    // "Pruefzeile" fails the prefix because the ü must be written as is. A trailing " · " makes an
    // eighth, empty field. The keywords must match whole, so "Kode" and "Codex" fail. The deal
    // must have no sign, no leading zero, and fit in 32 bits. Each pile field must carry its own
    // card number. The values must be exactly six numbers with commas, none above 18, in rising
    // order.
    const std::vector<Unreadable> rows{
        {"", Line, "Die Zeile ist leer."},
        {" \t\n", Line, "Die Zeile ist leer."},
        {"Hallo", Version, "Die Zeile beginnt nicht mit „Quendelhof-Prüfzeile“."},
        {lineWith(0, "Quendelhof-Pruefzeile 1"), Version,
         "Die Zeile beginnt nicht mit „Quendelhof-Prüfzeile“."},
        {lineWith(0, "Quendelhof-Prüfzeile"), Version,
         misshapen(1, "Quendelhof-Prüfzeile 1", "Quendelhof-Prüfzeile")},
        {lineWith(0, "Quendelhof-Prüfzeile eins"), Version,
         misshapen(1, "Quendelhof-Prüfzeile 1", "Quendelhof-Prüfzeile eins")},
        {lineWith(0, "Quendelhof-Prüfzeile 1 1"), Version,
         misshapen(1, "Quendelhof-Prüfzeile 1", "Quendelhof-Prüfzeile 1 1")},
        {lineWith(0, "Quendelhof-Prüfzeile 2"), Version,
         "Das 1. Feld nennt die Version 2; gelesen wird nur die Version 1."},
        // A line of another version may have other fields: its version is what it is told.
        {"Quendelhof-Prüfzeile 2 · Code Eberesche", Version,
         "Das 1. Feld nennt die Version 2; gelesen wird nur die Version 1."},
        {"Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 1 · 2 auf Stapel 3 · "
         "Werte 9, 12, 14, 14, 15, 16",
         Line, "Die Zeile hat 6 Felder statt 7, getrennt durch „ · “."},
        {GoodLine + " · ", Line, "Die Zeile hat 8 Felder statt 7, getrennt durch „ · “."},
        {lineWith(1, "Kode Eberesche"), Code, misshapen(2, "Code …", "Kode Eberesche")},
        {lineWith(1, "Codex Eberesche"), Code, misshapen(2, "Code …", "Codex Eberesche")},
        {lineWith(1, ""), Code, misshapen(2, "Code …", "")},
        {lineWith(1, "Code"), Code, "Das 2. Feld: Der Code ist leer."},
        {lineWith(1, "Code " + std::string(65, 'e')), Code,
         "Das 2. Feld: Der Code ist länger als 64 Zeichen."},
        {lineWith(1, "Code Ebe\x1Bresche"), Code,
         "Das 2. Feld: Der Code enthält ein Steuerzeichen."},
        {lineWith(1, "Code Ebe\xFFresche"), Code,
         "Das 2. Feld: Der Code ist kein gültiger UTF-8-Text."},
        {lineWith(2, "Grauwolf"), Name, misshapen(3, "Name …", "Grauwolf")},
        {lineWith(2, "Name"), Name, "Das 3. Feld: Der Name ist leer."},
        {lineWith(2, "Name Grau\x7Fwolf"), Name,
         "Das 3. Feld: Der Name enthält ein Steuerzeichen."},
        {lineWith(3, "Zug 0"), Deal, deal("Zug 0")},
        {lineWith(3, "Zug 01"), Deal, deal("Zug 01")},
        {lineWith(3, "Zug -1"), Deal, deal("Zug -1")},
        {lineWith(3, "Zug eins"), Deal, deal("Zug eins")},
        {lineWith(3, "Zug 4294967296"), Deal, deal("Zug 4294967296")},
        {lineWith(3, "Zug 1 2"), Deal, deal("Zug 1 2")},
        {lineWith(3, "Zug"), Deal, deal("Zug")},
        {lineWith(3, "Runde 1"), Deal, deal("Runde 1")},
        {lineWith(4, "2 auf Stapel 7"), PileOfTwo, two("2 auf Stapel 7")},
        {lineWith(4, "2 auf Stapel 0"), PileOfTwo, two("2 auf Stapel 0")},
        {lineWith(4, "2 auf Haufen 3"), PileOfTwo, two("2 auf Haufen 3")},
        {lineWith(4, "1 auf Stapel 3"), PileOfTwo, two("1 auf Stapel 3")},
        {lineWith(5, "1 auf Stapel 10"), PileOfOne, one("1 auf Stapel 10")},
        {lineWith(5, "2 auf Stapel 5"), PileOfOne, one("2 auf Stapel 5")},
        {lineWith(6, "Werte 9, 12, 14, 14, 15"), Values, values("Werte 9, 12, 14, 14, 15")},
        {lineWith(6, "Werte 9, 12, 14, 14, 15, 16, 17"), Values,
         values("Werte 9, 12, 14, 14, 15, 16, 17")},
        {lineWith(6, "Werte 9, 12, 14, 14, 15, 16,"), Values,
         values("Werte 9, 12, 14, 14, 15, 16,")},
        {lineWith(6, "Werte 9; 12; 14; 14; 15; 16"), Values, values("Werte 9; 12; 14; 14; 15; 16")},
        {lineWith(6, "Werte 9, 12, 14, 14, 15, sechzehn"), Values,
         values("Werte 9, 12, 14, 14, 15, sechzehn")},
        {lineWith(6, "Werte"), Values, values("Werte")},
        {lineWith(6, "Werte 9, 12, 14, 14, 15, 19"), Values,
         "Das 7. Feld nennt den Wert 19, doch keine Summe darf 18 übersteigen."},
        {lineWith(6, "Werte 9, 12, 14, 14, 16, 15"), Values,
         "Das 7. Feld nennt die Werte nicht der Größe nach, die kleinste zuerst: 16 vor 15."},
    };
    // Each row must be refused, and both the field and the message must match exactly.
    for (const Unreadable& row : rows) {
        const CheckLineReading reading = readCheckLine(row.line);
        ASSERT_TRUE(std::holds_alternative<UnreadableLine>(reading)) << row.line;
        const auto& unreadable = std::get<UnreadableLine>(reading);
        EXPECT_EQ(unreadable.field, row.field) << row.line;
        EXPECT_EQ(unreadable.message, row.message) << row.line;
    }
}

// Where two fields are wrong, the first is named.
TEST(ReadCheckLine, NamesTheFirstOfTwoWrongFields) {
    // The deal (Zug 0) and the pile of the 2 (Stapel 9) are both wrong here. The reader must
    // report the deal, the earlier of the two fields.
    const std::string line =
        "Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 0 · 2 auf Stapel 9 · "
        "1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16";
    const CheckLineReading reading = readCheckLine(line);
    ASSERT_TRUE(std::holds_alternative<UnreadableLine>(reading));
    EXPECT_EQ(std::get<UnreadableLine>(reading).field, LineField::Deal);
}

} // namespace
