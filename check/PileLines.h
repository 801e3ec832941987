#pragma once

#include "CardTable.h"

#include <string>

// One line a pile, its cards in slot order, the wild card as "Joker": "Stapel 3: 5, 3, Joker".
std::string dealtPileLines(const CardTable& table);

// The same with the bonus cards and the totals: "Stapel 3: 5, 3, Joker, Bonus 2 (Summe 15)".
std::string scoredPileLines(const CardTable& table);
