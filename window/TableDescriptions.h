#pragma once

#include "CardTable.h"
#include "OneBased.h"

#include <cstddef>
#include <string>

// What a screen reader says about the table, in German (UTF-8). It is told from the table
// itself, never from what was drawn, so it stays right when a card picture cannot be shown.
struct TableDescription {
    // Per pile, its cards from the top of the pile picture down (slot 1 first, the bonus cards
    // last) and its total: "6, Joker zählt 6, 1, Bonus 2. Summe 15."; "leer" for an empty pile.
    OneBased<std::string, PileCount> piles;
    // The six totals in pile order: "Summen: 15, 10, 12, 15, 17, 18."; "leer" before the first
    // draw, when every pile is empty.
    std::string totals;
    // The six totals from the smallest to the largest, as the text box lists them:
    // "10, 12, 15, 15, 17, 18"; empty before the first draw.
    std::string values;
};

// "Stapel 1" to "Stapel 6".
std::string pileName(std::size_t pile);

TableDescription describeTable(const CardTable& table);
