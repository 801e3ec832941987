/*
 * Maps a key to a pile by its distance from the '1' key, first on the main row and then on the
 * keypad, unless Ctrl or Alt is held.
 */
#include "PileKeys.h"

#include "CardTable.h"

namespace {

constexpr tk::KeyCode MainRowOne = '1';
constexpr tk::KeyCode KeypadOne = tk::vk::Numpad0 + 1;

std::optional<std::size_t> pileFrom(tk::KeyCode key, tk::KeyCode one) {
    // For example, the key '3' with one = '1' gives 3 − 1 + 1 = pile 3.
    if (key >= one && key < one + PileCount) {
        return static_cast<std::size_t>(key - one) + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> pileOfKey(tk::KeyCode key, tk::ShiftState shift) {
    if (shift.ctrl || shift.alt) {
        return std::nullopt;
    }
    if (const auto pile = pileFrom(key, MainRowOne)) {
        return pile;
    }
    return pileFrom(key, KeypadOne);
}
