/*
 * Writes and reads the check line. writeCheckLine joins the header and six labelled fields with
 * the separator. readCheckLine splits the text at middle dots and checks the version field first,
 * then the field count, then each field in order. It returns the first problem as an
 * UnreadableLine whose German message names the field's position and the form it should have. Code
 * and name are vetted by refusalOfCodeText and numbers by readWholeNumber, so every number has
 * only one spelling.
 */
#include "CheckLine.h"

#include "CodeText.h"
#include "DealNumber.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::string_view Header = "Quendelhof-Prüfzeile";
constexpr std::string_view MiddleDot = "·";
constexpr std::size_t FieldCount = 7;

std::string quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

// The fields between the middle dots, each with its white space tidied.
std::vector<std::string> fieldsOf(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        // When no dot is left, dot is npos, so dot - start exceeds the rest and substr takes
        // everything to the end; a line with no dot yields a single field.
        const std::size_t dot = line.find(MiddleDot, start);
        fields.push_back(tidyWhiteSpace(line.substr(start, dot - start)));
        if (dot == std::string_view::npos) {
            return fields;
        }
        // Only the dot itself is skipped; the spaces around it are removed by tidying, so "a·b"
        // and "a · b" split alike.
        start = dot + MiddleDot.size();
    }
}

// The words of a tidied field, which single spaces separate.
std::vector<std::string_view> wordsOf(std::string_view field) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < field.size();) {
        // min turns npos into the field's end, so the last word ends there and start moves past
        // it, which ends the loop; an empty field gives no words.
        const std::size_t space = std::min(field.find(' ', start), field.size());
        words.push_back(field.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// The field at its place in the line, counted from 1, and the form it should have.
struct FieldForm {
    LineField field;
    std::size_t position;
    std::string_view form;
    std::string_view explanation; // what the form's letters stand for; may be empty
};

constexpr FieldForm VersionForm{LineField::Version, 1, "Quendelhof-Prüfzeile 1", ""};
constexpr FieldForm CodeForm{LineField::Code, 2, "Code …", ""};
constexpr FieldForm NameForm{LineField::Name, 3, "Name …", ""};
constexpr FieldForm DealForm{LineField::Deal, 4, "Zug N", "N eine ganze Zahl ab 1"};
constexpr FieldForm TwoForm{LineField::PileOfTwo, 5, "2 auf Stapel N", "N von 1 bis 6"};
constexpr FieldForm OneForm{LineField::PileOfOne, 6, "1 auf Stapel N", "N von 1 bis 6"};
constexpr FieldForm ValuesForm{LineField::Values, 7, "Werte a, b, c, d, e, f",
                               "sechs ganze Zahlen, die kleinste zuerst"};

std::string placeOf(const FieldForm& form) {
    return "Das " + std::to_string(form.position) + ". Feld";
}

UnreadableLine misshapen(const FieldForm& form, std::string_view found) {
    std::string message = placeOf(form) + " sollte " + quoted(form.form) + " lauten";
    if (!form.explanation.empty()) {
        message += " (" + std::string(form.explanation) + ")";
    }
    // found is the tidied field, so a field holding only white space is reported as empty.
    message += found.empty() ? ", es ist leer." : ", es lautet " + quoted(found) + ".";
    return {form.field, message};
}

// Reads "WORD N" or "WORD WORD WORD N" with N from 1 to largest.
std::optional<std::uint64_t> numberAfter(std::string_view field, std::string_view words,
                                         std::uint64_t largest) {
    // The space in the prefix keeps "Zug1" from matching, and because fields are tidied, exactly
    // one space lies between the word and the number.
    const std::string prefix = std::string(words) + " ";
    if (!field.starts_with(prefix)) {
        return std::nullopt;
    }
    const auto number = readWholeNumber(field.substr(prefix.size()), largest);
    // Zero reads as a whole number, but no deal or pile is numbered 0, so it is refused here.
    if (!number || *number == 0) {
        return std::nullopt;
    }
    return number;
}

// "Code Eberesche": the text after the word, refused as a code would be.
std::variant<std::string, UnreadableLine> textAfter(std::string_view field, std::string_view word,
                                                    const FieldForm& form, CodeTextRole role) {
    const std::vector<std::string_view> words = wordsOf(field);
    // The first word must match the label exactly, so "Codes x" or "code x" fail here. A field
    // holding only "Code" passes this step, gets an empty text through the min below, and is then
    // refused as empty.
    if (words.empty() || words.front() != word) {
        return misshapen(form, field);
    }
    std::string text(field.substr(std::min(field.size(), word.size() + 1)));
    if (const auto refusal = refusalOfCodeText(text, role)) {
        return UnreadableLine{form.field, placeOf(form) + ": " + *refusal};
    }
    return text;
}

std::variant<SortedValues, UnreadableLine> valuesOf(std::string_view field) {
    constexpr std::string_view Prefix = "Werte ";
    if (!field.starts_with(Prefix)) {
        return misshapen(ValuesForm, field);
    }
    SortedValues values{};
    std::size_t count = 0;
    std::string_view rest = field.substr(Prefix.size());
    for (;;) {
        const std::size_t comma = rest.find(',');
        // Each item is tidied, so spaces after commas are allowed, but an empty item, as in
        // "1,,2", fails to read.
        const std::string item = tidyWhiteSpace(rest.substr(0, comma));
        const auto value = readWholeNumber(item, std::numeric_limits<std::uint16_t>::max());
        // Testing count against the size before storing refuses a seventh number without writing
        // past the array.
        if (!value || count == values.size()) {
            return misshapen(ValuesForm, field);
        }
        // The cast is exact because readWholeNumber was capped at the uint16_t maximum.
        values[count++] = static_cast<std::uint16_t>(*value);
        if (comma == std::string_view::npos) {
            break;
        }
        rest = rest.substr(comma + 1);
    }
    // Too few numbers are caught only after the loop; for example, "Werte 1, 2" ends with count 2.
    if (count != values.size()) {
        return misshapen(ValuesForm, field);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Range and order are checked only once all six numbers have parsed, each value against
        // its predecessor, so equal neighbours such as 14, 14 pass.
        if (values[i] > SumLimit) {
            return UnreadableLine{LineField::Values, placeOf(ValuesForm) + " nennt den Wert " +
                                                         std::to_string(values[i]) +
                                                         ", doch keine Summe darf 18 übersteigen."};
        }
        if (i > 0 && values[i] < values[i - 1]) {
            return UnreadableLine{LineField::Values,
                                  placeOf(ValuesForm) + " nennt die Werte nicht der Größe nach, " +
                                      "die kleinste zuerst: " + std::to_string(values[i - 1]) +
                                      " vor " + std::to_string(values[i]) + "."};
        }
    }
    return values;
}

std::optional<UnreadableLine> versionProblem(std::string_view field) {
    const std::vector<std::string_view> words = wordsOf(field);
    // A line that does not begin with the header word gets its own message instead of the version
    // form.
    if (words.empty() || words.front() != Header) {
        return UnreadableLine{LineField::Version,
                              "Die Zeile beginnt nicht mit " + quoted(Header) + "."};
    }
    // Exactly two words are allowed, so a bare header or "Quendelhof-Prüfzeile 1 x" is reported as
    // misshapen.
    const auto version = words.size() == 2
                             ? readWholeNumber(words[1], std::numeric_limits<std::uint32_t>::max())
                             : std::nullopt;
    if (!version) {
        return misshapen(VersionForm, field);
    }
    // A number that reads but differs from CheckLineVersion is reported as an unsupported version,
    // apart from a misshapen field.
    if (*version != CheckLineVersion) {
        return UnreadableLine{LineField::Version, placeOf(VersionForm) + " nennt die Version " +
                                                      std::to_string(*version) +
                                                      "; gelesen wird nur die Version " +
                                                      std::to_string(CheckLineVersion) + "."};
    }
    return std::nullopt;
}

std::variant<std::size_t, UnreadableLine> pileAfter(std::string_view field, std::string_view card,
                                                    const FieldForm& form) {
    const std::string words = std::string(card) + " auf Stapel";
    if (const auto pile = numberAfter(field, words, PileCount)) {
        return static_cast<std::size_t>(*pile);
    }
    return misshapen(form, field);
}

} // namespace

std::string valueList(const SortedValues& values) {
    std::string list;
    for (const std::uint16_t value : values) {
        // Values are joined with ", " in the order given; nothing is sorted here.
        list += (list.empty() ? "" : ", ") + std::to_string(value);
    }
    return list;
}

std::string writeCheckLine(const CheckLine& line) {
    std::string text = std::string(Header) + " " + std::to_string(CheckLineVersion);
    const auto field = [&text](const std::string& content) {
        text += CheckLineSeparator;
        text += content;
    };
    // Code and name are only tidied, not normalised, so the line keeps the capitals the player
    // typed.
    field("Code " + tidyWhiteSpace(line.code));
    field("Name " + tidyWhiteSpace(line.name));
    field("Zug " + std::to_string(line.deal));
    field("2 auf Stapel " + std::to_string(line.pileOfTwo));
    field("1 auf Stapel " + std::to_string(line.pileOfOne));
    field("Werte " + valueList(line.values));
    return text;
}

CheckLineReading readCheckLine(std::string_view text) {
    // Blank input is caught before splitting; otherwise fieldsOf would give one empty field and
    // the header message would be reported instead.
    if (tidyWhiteSpace(text).empty()) {
        return UnreadableLine{LineField::Line, "Die Zeile ist leer."};
    }
    // fieldsOf always returns at least one field, so fields.front() below is defined.
    const std::vector<std::string> fields = fieldsOf(text);
    // The version first: a line of another version may have other fields.
    if (auto problem = versionProblem(fields.front())) {
        return *problem;
    }
    // A stray middle dot inside a name makes eight fields and stops the reading here, before
    // refusalOfCodeText could see it.
    if (fields.size() != FieldCount) {
        return UnreadableLine{LineField::Line, "Die Zeile hat " + std::to_string(fields.size()) +
                                                   " Felder statt " + std::to_string(FieldCount) +
                                                   ", getrennt durch " +
                                                   quoted(CheckLineSeparator) + "."};
    }
    CheckLine line;
    const auto code = textAfter(fields[1], "Code", CodeForm, CodeTextRole::Code);
    if (const auto* problem = std::get_if<UnreadableLine>(&code)) {
        return *problem;
    }
    line.code = std::get<std::string>(code);
    const auto name = textAfter(fields[2], "Name", NameForm, CodeTextRole::Name);
    if (const auto* problem = std::get_if<UnreadableLine>(&name)) {
        return *problem;
    }
    line.name = std::get<std::string>(name);
    const auto deal = numberAfter(fields[3], "Zug", LastDealNumber);
    if (!deal) {
        return misshapen(DealForm, fields[3]);
    }
    // The cast cannot lose bits: numberAfter was capped at LastDealNumber, the uint32_t maximum.
    line.deal = static_cast<std::uint32_t>(*deal);
    const auto two = pileAfter(fields[4], "2", TwoForm);
    if (const auto* problem = std::get_if<UnreadableLine>(&two)) {
        return *problem;
    }
    line.pileOfTwo = std::get<std::size_t>(two);
    const auto one = pileAfter(fields[5], "1", OneForm);
    if (const auto* problem = std::get_if<UnreadableLine>(&one)) {
        return *problem;
    }
    line.pileOfOne = std::get<std::size_t>(one);
    const auto values = valuesOf(fields[6]);
    if (const auto* problem = std::get_if<UnreadableLine>(&values)) {
        return *problem;
    }
    line.values = std::get<SortedValues>(values);
    return line;
}
