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

constexpr std::uint8_t endOfLine = 0;
constexpr std::uint8_t endOfBitmap = 1;
constexpr std::uint8_t delta = 2;

// The position that the codes move through, and the picture they paint.
class RunCanvas {
public:
    RunCanvas(const BitmapLayout& layout, const Palette& palette)
        : picture_(blankPicture(layout, palette.front()))
        , palette_(palette) {}

    // The next count pixels, checked to lie in the current row.
    std::span<std::uint32_t> claim(unsigned count) {
        if (row_ >= picture_.height)
            failInvalid("a run below the last row");
        if (count > unsigned(picture_.width - x_))
            failInvalid("a run of " + std::to_string(count) + " pixels at x " + std::to_string(x_) +
                        " passes the end of the row");
        auto pixels =
            pictureRow(picture_, false, std::size_t(row_)).subspan(std::size_t(x_), count);
        x_ += int(count);
        return pixels;
    }
    std::uint32_t colour(unsigned index) const { return paletteColour(palette_, index); }
    void nextLine() {
        if (row_ >= picture_.height)
            failInvalid("an end of line below the last row");
        x_ = 0;
        ++row_;
    }
    void move(unsigned right, unsigned up) {
        if (right > unsigned(picture_.width - x_) || up > unsigned(picture_.height - row_))
            failInvalid("a delta moves out of the picture");
        x_ += int(right);
        row_ += int(up);
    }
    Picture take() { return std::move(picture_); }

private:
    Picture picture_;
    const Palette& palette_;
    int x_ = 0;
    int row_ = 0; // counted from the bottom
};

// An absolute run's bytes are padded to an even count.
std::span<const std::uint8_t> absoluteBytes(ByteCursor& in, std::size_t count) {
    const auto bytes = in.take(count, "an absolute run");
    if (count % 2 != 0)
        in.skip(1, "an absolute run");
    return bytes;
}

// Reads codes until the end of the bitmap; runs and absolute runs go to the encoding.
template <typename PaintRun, typename PaintAbsolute>
Picture decodeRuns(std::span<const std::uint8_t> file, const BitmapLayout& layout,
                   const Palette& palette, PaintRun paintRun, PaintAbsolute paintAbsolute) {
    ByteCursor in(file, layout.pixelOffset);
    RunCanvas canvas(layout, palette);
    for (;;) {
        const std::uint8_t count = in.u8("the run-length data");
        const std::uint8_t value = in.u8("the run-length data");
        if (count > 0) {
            paintRun(canvas, in, count, value);
        } else if (value == endOfLine) {
            canvas.nextLine();
        } else if (value == endOfBitmap) {
            return canvas.take();
        } else if (value == delta) {
            const std::uint8_t right = in.u8("a delta");
            canvas.move(right, in.u8("a delta"));
        } else {
            paintAbsolute(canvas, in, value);
        }
    }
}

} // namespace

Picture decodeRle8(std::span<const std::uint8_t> file, const BitmapLayout& layout,
                   const Palette& palette) {
    const auto paintRun = [](RunCanvas& canvas, ByteCursor&, unsigned count, std::uint8_t index) {
        const std::uint32_t colour = canvas.colour(index);
        for (auto& pixel : canvas.claim(count))
            pixel = colour;
    };
    const auto paintAbsolute = [](RunCanvas& canvas, ByteCursor& in, unsigned count) {
        const auto indices = absoluteBytes(in, count);
        const auto pixels = canvas.claim(count);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = canvas.colour(indices[i]);
    };
    return decodeRuns(file, layout, palette, paintRun, paintAbsolute);
}

// Two pixels a byte, the first in the high nibble. A run alternates the byte's two colours.
Picture decodeRle4(std::span<const std::uint8_t> file, const BitmapLayout& layout,
                   const Palette& palette) {
    const auto nibble = [](std::uint8_t byte, std::size_t i) {
        return i % 2 == 0 ? unsigned(byte >> 4) : unsigned(byte & 0x0F);
    };
    const auto paintRun = [nibble](RunCanvas& canvas, ByteCursor&, unsigned count,
                                   std::uint8_t pair) {
        const auto pixels = canvas.claim(count);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = canvas.colour(nibble(pair, i));
    };
    const auto paintAbsolute = [nibble](RunCanvas& canvas, ByteCursor& in, unsigned count) {
        const auto pairs = absoluteBytes(in, (std::size_t(count) + 1) / 2);
        const auto pixels = canvas.claim(count);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = canvas.colour(nibble(pairs[i / 2], i));
    };
    return decodeRuns(file, layout, palette, paintRun, paintAbsolute);
}

} // namespace bmp::detail
