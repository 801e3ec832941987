#pragma once

#include "CardTable.h"

#include <cstdint>
#include <string_view>

// Deal number N of a code and a name: the deck shuffled with the code's coin, dealt and scored
// as the window deals and scores a table. No bonus card lies on it yet, none is pending.
CardTable dealFromCode(std::string_view code, std::string_view name, std::uint32_t deal);
