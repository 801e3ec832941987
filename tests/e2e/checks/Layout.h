#pragma once

#include <QRect>

// Where the window shows what, in its own pixels at a scale of 1. Written out here on purpose
// rather than taken from the program's layout header: the screenshot checks are an independent
// oracle, so a wrong number in the program cannot make them agree with it.
namespace layout {

inline constexpr QSize Window{529, 233};
inline constexpr QRect Button{0, 0, 529, 33};
inline constexpr QPoint TableOrigin{0, 32};
inline constexpr QRect Table{0, 32, 529, 201};
inline constexpr QRect Memo{488, 72, 33, 97};
inline constexpr int Piles = 6;
inline constexpr int Slots = 5;
inline constexpr int SlotStep = 18;

inline constexpr QRect pile(int p) {
    return {80 * (p - 1), 32, 71, 172};
}

// The cell a total is written into: three spaces, up to two digits, three spaces, in the
// window's small font; generous, so a wider font still falls inside.
inline constexpr QRect totalCell(int p) {
    return {79 * (p - 1) + 15, 32 + 180, 40, 14};
}

} // namespace layout
