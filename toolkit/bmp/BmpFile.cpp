#include "BmpFailure.h"
#include "BmpLayout.h"
#include "BmpLimits.h"
#include "BmpPixels.h"
#include "BmpReader.h"
#include "PixelRows.h"
#include "RegularFile.h"

#include <algorithm>
#include <memory>
#include <span>

namespace bmp {
namespace {

// Up to count bytes from the offset on; fewer only where the file ends.
std::vector<std::uint8_t> readAt(const detail::RegularFile& file, std::uint64_t offset,
                                 std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    bytes.resize(file.readInto(offset, bytes));
    return bytes;
}

std::vector<std::uint8_t> readExactly(const detail::RegularFile& file, std::uint64_t offset,
                                      std::size_t count, const char* what) {
    std::vector<std::uint8_t> bytes = readAt(file, offset, count);
    if (bytes.size() < count) {
        detail::failTruncated(std::string("the file ends inside ") + what);
    }
    return bytes;
}

// Run-length data has no stated size: it runs to the end of the file, whatever the size was
// when the file was opened, but never past the limit.
std::vector<std::uint8_t> readToEnd(const detail::RegularFile& file, std::uint64_t offset,
                                    std::size_t expectedSize) {
    const std::size_t limit = limits::MaxFileBytes - offset;
    std::vector<std::uint8_t> bytes(std::min(expectedSize, limit) + 1);
    std::size_t filled = file.readInto(offset, bytes);
    while (filled == bytes.size() && filled <= limit) {
        bytes.resize(std::min<std::size_t>(2 * filled, limit + 1));
        filled += file.readInto(offset + filled, std::span(bytes).subspan(filled));
    }
    if (filled > limit) {
        detail::failInvalid("the file grew past the size of any bitmap taken");
    }
    bytes.resize(filled);
    return bytes;
}

// Uncompressed rows are read a band at a time into one buffer and decoded as they come in, so
// that a large picture is never in memory twice over, as the file's bytes and as pixels.
constexpr std::size_t BandBytes = std::size_t{64} * 1024;

Picture readRowsInBands(const detail::RegularFile& file, const detail::BitmapLayout& layout,
                        const detail::Palette& palette, std::uint64_t available) {
    const std::size_t stride = detail::rowStride(layout);
    const auto height = std::size_t(layout.height);
    // Fails, as cut short, where the file holds fewer rows than the headers ask for.
    detail::storedPixelsSize(layout, available);
    Picture picture = detail::blankPicture(layout, 0);
    const std::size_t rowsPerBand = std::max<std::size_t>(1, BandBytes / stride);
    std::vector<std::uint8_t> band(std::min(rowsPerBand, height) * stride);
    for (std::size_t row = 0; row < height; row += rowsPerBand) {
        const auto rows = std::span(band).first(std::min(rowsPerBand, height - row) * stride);
        if (file.readInto(layout.pixelOffset + std::uint64_t{row} * stride, rows) < rows.size()) {
            detail::failTruncated("the file ends inside the pixels");
        }
        detail::decodeUncompressedRows(rows, layout, palette, row, picture);
    }
    return picture;
}

// The headers first, and then only what they say the picture needs: a file that is no bitmap
// fails after a few bytes, however large it is, and what lies between the palette and the
// pixels is never read.
Picture readPicture(const detail::RegularFile& file, std::size_t size) {
    const std::vector<std::uint8_t> start = readAt(file, 0, detail::HeadersSizeAtMost);
    if (start.empty()) {
        return {};
    }
    const detail::BitmapLayout layout = detail::readLayout(start, std::max(size, start.size()));
    const std::vector<std::uint8_t> palette =
        readExactly(file, layout.paletteOffset, detail::paletteSize(layout), "the palette");
    const std::uint64_t available = size - std::min(size, layout.pixelOffset);
    if (!detail::isRunLength(layout)) {
        const bool indexed = layout.encoding == detail::Encoding::Indexed;
        return readRowsInBands(file, layout,
                               indexed ? detail::readPalette(palette, layout) : detail::Palette{},
                               available);
    }
    const std::vector<std::uint8_t> pixels =
        readToEnd(file, layout.pixelOffset, std::size_t(available));
    return detail::decodePixels(layout, palette, pixels);
}

} // namespace

// Failures found in the bytes get the file's name, as passed.
Picture readBmpFile(const std::string& name) {
    try {
        const std::unique_ptr<detail::RegularFile> file = detail::openRegularFile(name);
        const std::uint64_t size = file->size();
        if (size > limits::MaxFileBytes) {
            detail::failInvalid(std::to_string(size) + " bytes, more than any bitmap taken");
        }
        return readPicture(*file, std::size_t(size));
    } catch (const ReadError& error) {
        if (!error.fileName().empty()) {
            throw;
        }
        throw ReadError(error.failure(), name, error.detail());
    }
}

} // namespace bmp
