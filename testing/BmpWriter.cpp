/*
 * Turns a pixel function into the bytes of a small bottom-up Windows bitmap. fieldsOf sets the
 * size fields and reserves the pixel bytes. The public functions then fill the rows from the last
 * picture row to the first, each padded to a multiple of four bytes. bytesOf passes the fields to
 * buildBmp and copies the result into a string. writeFile stores such bytes and throws when they
 * cannot be written.
 */
#include "BmpWriter.h"

#include "BmpBuilder.h"

#include <fstream>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace bmptest {

namespace {

// Rounds a row up to whole 32-bit words. For example, 3 pixels at 24 bits are 72 bits, and (72 +
// 31) / 32 * 4 = 12 bytes.
std::size_t rowBytes(int width, int bitsPerPixel) {
    const auto bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel);
    return (bits + 31) / 32 * 4;
}

BmpFields fieldsOf(int width, int height, int bitsPerPixel) {
    BmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitsPerPixel = static_cast<std::uint16_t>(bitsPerPixel);
    fields.pixels.reserve(rowBytes(width, bitsPerPixel) * static_cast<std::size_t>(height));
    return fields;
}

std::string bytesOf(const BmpFields& fields) {
    const std::vector<std::uint8_t> bytes = buildBmp(fields);
    return {bytes.begin(), bytes.end()};
}

} // namespace

std::string bitmap24(int width, int height, const PixelAt& pixelAt) {
    BmpFields fields = fieldsOf(width, height, 24);
    // For width 71, the pixels take 213 bytes and the row 216, so each row gets 3 pad bytes.
    const std::size_t padding = rowBytes(width, 24) - 3 * static_cast<std::size_t>(width);
    // The file stores the bottom picture row first, so y counts down while the function is still
    // asked in top-down coordinates.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const tk::Color color = pixelAt(x, y);
            // Each pixel is stored in the order blue, green, red.
            fields.pixels.push_back(static_cast<std::uint8_t>(tk::blueOf(color)));
            fields.pixels.push_back(static_cast<std::uint8_t>(tk::greenOf(color)));
            fields.pixels.push_back(static_cast<std::uint8_t>(tk::redOf(color)));
        }
        fields.pixels.insert(fields.pixels.end(), padding, 0);
    }
    return bytesOf(fields);
}

std::string bitmap24(int width, int height, tk::Color fill) {
    return bitmap24(width, height, [fill](int, int) { return fill; });
}

std::string monochrome(int width, int height, const std::function<bool(int x, int y)>& whiteAt) {
    BmpFields fields = fieldsOf(width, height, 1);
    fields.palette = {0x000000, 0xFFFFFF}; // index 0 black, index 1 white
    fields.colorsUsed = 2;
    const std::size_t stride = rowBytes(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(stride, 0);
        for (int x = 0; x < width; ++x) {
            if (whiteAt(x, y)) {
                // The leftmost pixel is the highest bit. For example, x = 9 sets 0x40 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        fields.pixels.insert(fields.pixels.end(), row.begin(), row.end());
    }
    return bytesOf(fields);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // close flushes, so this check also covers failed writes.
    if (!file) {
        throw std::runtime_error("cannot write test file " + path.string());
    }
}

} // namespace bmptest
