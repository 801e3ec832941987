// Bringing a picture down to a palette: which colours stay, where the others' pixels go, and the
// indexed image that Qt saves as a palette PNG.

#include "ColourReduction.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using colour_reduction::coloursOf;
using colour_reduction::indexed;
using colour_reduction::reduceColours;

// A picture of bands, each `count` pixels of one colour, in one row.
struct Band {
    QRgb colour;
    int count;
};

QImage bands(std::initializer_list<Band> list, QImage::Format format = QImage::Format_RGB32) {
    int width = 0;
    for (const Band& band : list) {
        width += band.count;
    }
    QImage image(width, 1, format);
    int x = 0;
    for (const Band& band : list) {
        for (int i = 0; i < band.count; ++i) {
            image.setPixel(x++, 0, band.colour);
        }
    }
    return image;
}

std::map<QRgb, int> pixelCounts(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return counts;
}

const QRgb Red = qRgb(200, 30, 40);
const QRgb Green = qRgb(73, 153, 70);
const QRgb Cream = qRgb(250, 245, 230);
const QRgb SeeThrough = qRgb(255, 0, 255);

TEST(ReduceColours, APictureWithFewEnoughColoursComesBackUnchanged) {
    const QImage picture = bands({{Red, 3}, {Green, 2}, {Cream, 1}});
    EXPECT_EQ(reduceColours(picture, 3), picture);
    EXPECT_EQ(reduceColours(picture, 256), picture);
}

// Each case: the bands, how many colours may stay, and how many pixels each colour has after.
TEST(ReduceColours, TheRarestShadesGiveTheirPixelsToTheNearestColourThatStays) {
    const struct {
        const char* what;
        std::initializer_list<Band> picture;
        int most;
        std::map<QRgb, int> after;
    } cases[] = {
        {"each shade goes to the colour nearest to it",
         {{Red, 40}, {Green, 40}, {qRgb(190, 40, 45), 2}, {qRgb(80, 150, 72), 1}},
         2,
         {{Red, 42}, {Green, 41}}},
        {"a shade with few pixels close by goes before one with as few far away",
         {{Red, 40}, {Green, 40}, {qRgb(198, 31, 40), 10}, {qRgb(120, 100, 60), 3}},
         3,
         {{Red, 50}, {Green, 40}, {qRgb(120, 100, 60), 3}}},
        {"a single pixel somewhat far goes before a hundred very close",
         {{Red, 400}, {Green, 40}, {qRgb(198, 31, 40), 100}, {qRgb(60, 160, 60), 1}},
         3,
         {{Red, 400}, {Green, 41}, {qRgb(198, 31, 40), 100}}},
        {"a colour that took pixels hands them on when it goes itself",
         {{Red, 40}, {qRgb(180, 40, 40), 2}, {qRgb(170, 45, 40), 1}},
         1,
         {{Red, 43}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const std::map<QRgb, int> got = pixelCounts(reduceColours(bands(each.picture), each.most));
        for (const auto& [colour, count] : each.after) {
            const auto found = got.find(colour);
            EXPECT_EQ(found == got.end() ? 0 : found->second, count) << std::hex << colour;
        }
        EXPECT_EQ(int(got.size()), each.most);
    }
}

TEST(ReduceColours, LeavesOnlyColoursThatWereThereInTheirPlaces) {
    // A gradient of 600 greys: far more colours than a palette holds.
    QImage gradient(600, 2, QImage::Format_RGB32);
    for (int x = 0; x < 600; ++x) {
        gradient.setPixel(x, 0, qRgb(x * 255 / 599, x * 255 / 599, x % 256));
        gradient.setPixel(x, 1, qRgb(x % 256, 128, 255 - x * 255 / 599));
    }
    const QImage reduced = reduceColours(gradient, 256);
    const QList<QRgb> before = coloursOf(gradient);
    const QList<QRgb> after = coloursOf(reduced);
    EXPECT_EQ(after.size(), 256);
    for (const QRgb colour : after) {
        EXPECT_TRUE(before.contains(colour)) << std::hex << colour;
    }
    // Every pixel keeps a colour close to its own.
    int worst = 0;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 600; ++x) {
            const QRgb a = gradient.pixel(x, y), b = reduced.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    EXPECT_LE(worst, 4);
}

TEST(ReduceColours, TheUntouchedColourNeitherGivesNorTakesPixels) {
    // The shade lies nearest the see-through colour, and the see-through colour is the rarest.
    const QRgb nearSeeThrough = qRgb(250, 5, 250);
    const QImage picture = bands(
        {{SeeThrough, 1}, {Red, 40}, {Cream, 40}, {nearSeeThrough, 2}, {qRgb(10, 250, 10), 3}});
    const std::map<QRgb, int> got = pixelCounts(reduceColours(picture, 3, SeeThrough));
    EXPECT_EQ(got, (std::map<QRgb, int>{{SeeThrough, 1}, {Red, 42}, {Cream, 43}}));
}

// An anti-aliased rim pixel that is mostly see-through stays so, rather than turning into a
// solid pixel of its hue.
TEST(ReduceColours, NearlyTransparentColoursGoToTransparent) {
    const QImage picture =
        bands({{qRgba(0, 0, 0, 0), 20}, {qRgba(0, 0, 255, 255), 20}, {qRgba(0, 0, 255, 70), 1}},
              QImage::Format_ARGB32);
    const QImage reduced = reduceColours(picture, 2);
    EXPECT_TRUE(reduced.hasAlphaChannel());
    EXPECT_EQ(qAlpha(reduced.pixel(40, 0)), 0);
}

TEST(Indexed, HoldsExactlyThePicturesColoursAndPixels) {
    const QImage picture =
        bands({{qRgba(0, 0, 0, 0), 2}, {qRgba(200, 30, 40, 255), 3}, {qRgba(73, 153, 70, 128), 1}},
              QImage::Format_ARGB32);
    const QImage palette = indexed(picture);
    EXPECT_EQ(palette.format(), QImage::Format_Indexed8);
    EXPECT_EQ(palette.colorTable(), coloursOf(picture));
    EXPECT_EQ(palette.convertToFormat(QImage::Format_ARGB32), picture);
}

TEST(Indexed, RefusesMoreColoursThanAPaletteHolds) {
    QImage picture(257, 1, QImage::Format_RGB32);
    for (int x = 0; x < 257; ++x) {
        picture.setPixel(x, 0, qRgb(x % 256, x / 256, 0));
    }
    EXPECT_THROW(indexed(picture), std::runtime_error);
    EXPECT_NO_THROW(indexed(picture.copy(0, 0, 256, 1)));
}

} // namespace
