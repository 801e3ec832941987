/*
 * Turns a screenshot into the window's own pixels by averaging each scale x scale block, then
 * compares areas of it. Pixels count as the same when every channel agrees: exactly at a scale of
 * 1, and within 56 otherwise. mismatch gives the share of differing pixels in an area, leaving out
 * what the button covers. shareOf and darkPixels count the pixels near a colour or below a gray
 * value of 90.
 */
#include "Screen.h"

#include "Layout.h"

#include <cstdlib>

namespace {

// Averages each scale x scale block into one pixel.
QImage downsample(const QImage& window, int scale) {
    QImage source = window.convertToFormat(QImage::Format_RGB32);
    if (scale == 1) {
        return source;
    }
    // Integer division drops any rows or columns left over. For example, a 1058x466 shot at a
    // scale of 2 gives 529x233.
    QImage small(source.width() / scale, source.height() / scale, QImage::Format_RGB32);
    const int n = scale * scale;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    const QRgb p = source.pixel(x * scale + dx, y * scale + dy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            // Each channel is averaged and rounded down. Two green pixels (73, 153, 70) and two
            // white ones give (164, 204, 162).
            small.setPixel(x, y, qRgb(r / n, g / n, b / n));
        }
    }
    return small;
}

} // namespace

Screen::Screen(const QImage& window, int scale)
    : image_(downsample(window, scale))
    , scale_(scale) {}

bool Screen::same(QRgb a, QRgb b) const {
    // A tolerance of 56 per channel absorbs the blending that smooth scaling causes along the
    // edges.
    const int tolerance = scale_ == 1 ? 0 : 56;
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

double Screen::mismatch(const QRect& area, const QImage& expected) const {
    int differing = 0, compared = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (layout::Button.contains(x, y)) {
                continue;
            }
            ++compared;
            if (!same(image_.pixel(x, y), expected.pixel(x, y))) {
                ++differing;
            }
        }
    }
    // An area lying wholly under the button compares no pixels and counts as a perfect match.
    return compared == 0 ? 0.0 : double(differing) / compared;
}

double Screen::mismatchAgainst(const QRect& area, const Screen& other) const {
    return mismatch(area, other.image_);
}

double Screen::shareOf(const QRect& area, QRgb colour) const {
    int close = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (same(image_.pixel(x, y), colour)) {
                ++close;
            }
        }
    }
    return double(close) / (area.width() * area.height());
}

int Screen::darkPixels(const QRect& area) const {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Black text has a gray value of 0, while the table's green has (73*11 + 153*16 +
            // 70*5) / 32 = 112, so the green never counts as dark.
            if (qGray(image_.pixel(x, y)) < 90) {
                ++dark;
            }
        }
    }
    return dark;
}
