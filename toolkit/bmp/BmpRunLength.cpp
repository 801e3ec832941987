#include "BmpFailure.h"
#include "BmpPixels.h"
#include "ByteCursor.h"
#include "PixelRows.h"

#include <string>
#include <utility>

// Run-length encoded pictures, always stored bottom up. Pixels that the data skips (with a
// delta or an early end of line or bitmap) keep colour 0 of the palette, as in a bitmap that
// starts out zeroed. Runs must stay inside their row and moves inside the picture; the data
// must end with an end-of-bitmap code.
namespace bmp::detail {
namespace {

constexpr std::uint8_t EndOfLine = 0;
constexpr std::uint8_t EndOfBitmap = 1;
constexpr std::uint8_t Delta = 2;

// The position that the codes move through, with the checks on every move. Checking the codes
// needs no picture; painting them does.
class RunCanvas {
public:
    RunCanvas(const BitmapLayout& layout, const Palette& palette, Picture* picture)
        : width_(layout.width)
        , height_(layout.height)
        , palette_(palette)
        , picture_(picture) {}

    // The next count pixels, checked to lie in the current row, in the colours that
    // indexAt(0) to indexAt(count - 1) name.
    template <typename IndexAt> void paint(unsigned count, IndexAt indexAt) {
        if (row_ >= height_) {
            failInvalid("a run below the last row");
        }
        if (count > unsigned(width_ - x_)) {
            failInvalid("a run of " + std::to_string(count) + " pixels at x " + std::to_string(x_) +
                        " passes the end of the row");
        }
        std::span<std::uint32_t> pixels;
        if (picture_ != nullptr) {
            pixels =
                pictureRow(*picture_, false, std::size_t(row_)).subspan(std::size_t(x_), count);
        }
        for (unsigned i = 0; i < count; ++i) {
            const std::uint32_t color = paletteColor(palette_, indexAt(i));
            if (!pixels.empty()) {
                pixels[i] = color;
            }
        }
        x_ += int(count);
    }
    void nextLine() {
        if (row_ >= height_) {
            failInvalid("an end of line below the last row");
        }
        x_ = 0;
        ++row_;
    }
    void move(unsigned right, unsigned up) {
        if (right > unsigned(width_ - x_) || up > unsigned(height_ - row_)) {
            failInvalid("a delta moves out of the picture");
        }
        x_ += int(right);
        row_ += int(up);
    }

private:
    int width_;
    int height_;
    const Palette& palette_;
    Picture* picture_; // none while only checking
    int x_ = 0;
    int row_ = 0; // counted from the bottom
};

// An absolute run's bytes are padded to an even count.
std::span<const std::uint8_t> absoluteBytes(ByteCursor& in, std::size_t count) {
    const auto bytes = in.take(count, "an absolute run");
    if (count % 2 != 0) {
        in.skip(1, "an absolute run");
    }
    return bytes;
}

// Plays the codes until the end of the bitmap; runs and absolute runs go to the encoding.
template <typename PaintRun, typename PaintAbsolute>
void playRuns(std::span<const std::uint8_t> data, RunCanvas& canvas, PaintRun paintRun,
              PaintAbsolute paintAbsolute) {
    ByteCursor in(data);
    for (;;) {
        const std::uint8_t count = in.u8("the run-length data");
        const std::uint8_t value = in.u8("the run-length data");
        if (count > 0) {
            paintRun(canvas, count, value);
        } else if (value == EndOfLine) {
            canvas.nextLine();
        } else if (value == EndOfBitmap) {
            return;
        } else if (value == Delta) {
            const std::uint8_t right = in.u8("a delta");
            canvas.move(right, in.u8("a delta"));
        } else {
            paintAbsolute(canvas, in, value);
        }
    }
}

// The codes are played twice: first only checked, so that a few bytes that claim a large
// picture cannot make the reader allocate and fill it before they fail, then painted.
template <typename PaintRun, typename PaintAbsolute>
Picture decodeRuns(std::span<const std::uint8_t> data, const BitmapLayout& layout,
                   const Palette& palette, PaintRun paintRun, PaintAbsolute paintAbsolute) {
    RunCanvas check(layout, palette, nullptr);
    playRuns(data, check, paintRun, paintAbsolute);
    Picture picture = blankPicture(layout, palette.front());
    RunCanvas canvas(layout, palette, &picture);
    playRuns(data, canvas, paintRun, paintAbsolute);
    return picture;
}

} // namespace

Picture decodeRle8(std::span<const std::uint8_t> pixels, const BitmapLayout& layout,
                   const Palette& palette) {
    const auto paintRun = [](RunCanvas& canvas, unsigned count, std::uint8_t index) {
        canvas.paint(count, [index](unsigned) { return unsigned{index}; });
    };
    const auto paintAbsolute = [](RunCanvas& canvas, ByteCursor& in, unsigned count) {
        const auto indices = absoluteBytes(in, count);
        canvas.paint(count, [indices](unsigned i) { return unsigned{indices[i]}; });
    };
    return decodeRuns(pixels, layout, palette, paintRun, paintAbsolute);
}

// Two pixels a byte, the first in the high nibble. A run alternates the byte's two colours.
Picture decodeRle4(std::span<const std::uint8_t> pixels, const BitmapLayout& layout,
                   const Palette& palette) {
    const auto nibble = [](std::uint8_t byte, unsigned i) {
        return i % 2 == 0 ? unsigned(byte >> 4) : unsigned(byte & 0x0F);
    };
    const auto paintRun = [nibble](RunCanvas& canvas, unsigned count, std::uint8_t pair) {
        canvas.paint(count, [nibble, pair](unsigned i) { return nibble(pair, i); });
    };
    const auto paintAbsolute = [nibble](RunCanvas& canvas, ByteCursor& in, unsigned count) {
        const auto pairs = absoluteBytes(in, (std::size_t(count) + 1) / 2);
        canvas.paint(count, [nibble, pairs](unsigned i) { return nibble(pairs[i / 2], i); });
    };
    return decodeRuns(pixels, layout, palette, paintRun, paintAbsolute);
}

} // namespace bmp::detail
