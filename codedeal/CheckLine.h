#pragma once

#include "BonusPlay.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// The check line: one line of plain text that a player sends the game master, from which the
// table and its values can be worked out again, for example
//
//   Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug 1 · 2 auf Stapel 3 ·
//   1 auf Stapel 5 · Werte 9, 12, 14, 14, 15, 16
//
// (on one line). Its seven fields are separated by " · " (U+00B7 between spaces); white space
// around a field, and runs of it inside one, do not matter.

inline constexpr unsigned CheckLineVersion = 1;
inline constexpr std::string_view CheckLineSeparator = " · ";

struct CheckLine {
    std::string code; // as entered; the line holds it with its white space tidied
    std::string name;
    std::uint32_t deal = 1; // counted from 1
    std::size_t pileOfTwo = 1;
    std::size_t pileOfOne = 1;
    SortedValues values{}; // smallest first

    friend bool operator==(const CheckLine&, const CheckLine&) = default;
};

// The fields in the order the line holds them; Line is the line as a whole.
enum class LineField { Line, Version, Code, Name, Deal, PileOfTwo, PileOfOne, Values };

struct UnreadableLine {
    LineField field = LineField::Line; // the first field that could not be read
    std::string message;               // in German, naming the field and what is wrong with it
};

using CheckLineReading = std::variant<CheckLine, UnreadableLine>;

// The code and the name must be such as refusalOfCodeText takes, and the values sorted: the
// line is unreadable otherwise.
std::string writeCheckLine(const CheckLine& line);

CheckLineReading readCheckLine(std::string_view text);

// "9, 12, 14, 14, 15, 16", as the line and the verdicts list values.
std::string valueList(const SortedValues& values);
