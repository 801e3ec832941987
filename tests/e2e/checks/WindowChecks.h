#pragma once

#include "Pictures.h"
#include "Screen.h"

#include <QStringList>

#include <optional>
#include <vector>

// What a screenshot of the window must show, before and after a draw.
namespace window_checks {

struct Result {
    QStringList failures;
    std::vector<PileValues> piles; // after a draw: the cards found on piles 1 to 6
};

// The window's part of a screenshot; nothing, with the reasons, when the window has the wrong
// size for the scale or does not lie wholly on the screen.
std::optional<QImage> cropWindow(const QImage& shot, const QRect& window, int scale,
                                 QStringList& failures);

// Before the first draw: pile backgrounds, the table, an empty text box in TableGreen.
Result checkStart(const Screen& screen, const Pictures& pictures);

// After a draw: every pile explained card by card by the card pictures, the dealt cards the
// eighteen of the deck, bonus cards only in slots 4 and 5, a total written under every pile
// (compared with `start`), text in the text box, the rest of the table untouched.
Result checkDrawnTable(const Screen& screen, const Screen& start, const Pictures& pictures);

} // namespace window_checks
