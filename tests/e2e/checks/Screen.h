#pragma once

#include <QImage>
#include <QRect>

// A screenshot of the window brought back to the window's own pixels, and the comparisons the
// checks make on it. At a scale above 1 the window's pictures are scaled and smoothed, so
// pixels then compare within a tolerance and a few may differ.
class Screen {
public:
    Screen(const QImage& window, int scale);

    const QImage& image() const { return image_; }

    // The share of the pixels of `area` that differ from `expected` (a picture of the whole
    // window). What the button covers is left out: it lies over the top row of the table.
    double mismatch(const QRect& area, const QImage& expected) const;
    double mismatchAgainst(const QRect& area, const Screen& other) const;
    // The share of pixels of `area` close to `colour`.
    double shareOf(const QRect& area, QRgb colour) const;
    // The number of dark pixels (text) in `area`.
    int darkPixels(const QRect& area) const;

    bool same(QRgb a, QRgb b) const;
    double allowedMismatch() const { return scale_ == 1 ? 0.0 : 0.02; }

private:
    QImage image_;
    int scale_;
};
