#pragma once

#include "CardTable.h"
#include "CheckLine.h"

#include <optional>
#include <string>
#include <string_view>

enum class VerdictKind { Holds, DoesNotHold, Unreadable };

// What the check of a line found: one of three sentences, what it rests on, and the table it
// dealt again.
struct Verdict {
    VerdictKind kind = VerdictKind::Unreadable;
    std::string headline; // "Die Prüfzeile stimmt.", "… stimmt nicht." or "… ist unlesbar."
    std::string finding;  // the values found, the card that could not lie where the line says, or
                          // the field that could not be read
    // The line's table with the bonus cards that fit placed on it; none for an unreadable line.
    std::optional<CardTable> table;

    std::string text() const { return headline + " " + finding; }
};

// Deals the line's table again from its code, name and deal number, places the 2 and then the 1
// on the piles it names as the window would, and compares the values.
Verdict verdictOn(const CheckLine& line);

Verdict verdictOnCheckLine(std::string_view text);
