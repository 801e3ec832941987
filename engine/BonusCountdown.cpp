/*
 * Sets and lowers the bonus countdown, which never drops below zero.
 */
#include "CardTable.h"

void StartBonusCountdown(CardTable& table) {
    table.BonusLeft = BonusCountdownStart;
}

std::uint16_t CountDownBonus(CardTable& table) {
    if (table.BonusLeft > 0) {
        --table.BonusLeft;
    }
    return table.BonusLeft;
}
