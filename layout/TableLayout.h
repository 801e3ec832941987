#pragma once

#include <cstdint>

// The card table's colour and geometry, in pixels of the window's client area. The window lays
// out and draws by these numbers, and the picture set is drawn to fit them. Plain C++, so the
// pictures tool and the benchmarks use them without the window.

// The green of the table: pile backgrounds, the cells of the totals, the text box. As the
// platform writes a colour: red in the low byte, blue in the high one (red 73, green 153,
// blue 70).
inline constexpr std::uint32_t TableGreen = 0x00469949;

struct RgbChannels {
    int red;
    int green;
    int blue;
};

inline constexpr RgbChannels channelsOf(std::uint32_t color) {
    return {static_cast<int>(color & 0xFFU), static_cast<int>(color >> 8U & 0xFFU),
            static_cast<int>(color >> 16U & 0xFFU)};
}

// The draw button across the top.
inline constexpr int ButtonHeight = 33;

// The table picture, under the piles; its lower strip carries the totals.
inline constexpr int TableLeft = 0;
inline constexpr int TableTop = 32;
inline constexpr int TableWidth = 529;
inline constexpr int TableHeight = 201;

// The six pile pictures, from the left; each later card of a pile lies 18 pixels lower.
inline constexpr int PileWidth = 71;
inline constexpr int PileHeight = 172;
inline constexpr int PileStep = 80;
inline constexpr int SlotStep = 18;

inline constexpr int pileLeft(int pile) {
    return PileStep * (pile - 1);
}

// Where the total of pile p (1 to 6) is written on the table picture. The step is one less
// than the 80 between the piles, so each total sits one pixel further left of its pile.
inline constexpr int TotalStep = 79;
inline constexpr int TotalLeft = 15;
inline constexpr int TotalTop = 180;

inline constexpr int totalLeft(int pile) {
    return TotalStep * (pile - 1) + TotalLeft;
}

// The text box of the sorted totals, to the right of pile 6, and the point of the table
// picture (under the box) whose colour it takes.
inline constexpr int MemoLeft = 488;
inline constexpr int MemoTop = 72;
inline constexpr int MemoWidth = 33;
inline constexpr int MemoHeight = 97;
inline constexpr int MemoColorX = 500;
inline constexpr int MemoColorY = 100;
