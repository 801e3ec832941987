#pragma once

#include "KeyCodes.h"

#include <cstddef>
#include <optional>

// The pile that a key places the bonus card on: 1 to 6 on the main row or the keypad, with
// neither Ctrl nor Alt held (those belong to shortcuts). Any other key: none.
std::optional<std::size_t> pileOfKey(tk::KeyCode key, tk::ShiftState shift);
