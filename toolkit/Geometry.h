/*
 * Value types for pixel sizes, points and rectangles, compared member by member.
 */
#pragma once

namespace tk {

// Sizes and places in pixels of a window's client area.
struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // right and bottom lie one past the last pixel.
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    // Halves round toward zero, so a width of 5 puts the centre 2 pixels from left.
    Point center() const { return {left + width / 2, top + height / 2}; }
    // Half-open: Rect{10, 10, 5, 5} contains x from 10 to 14, not 15.
    bool contains(Point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace tk
