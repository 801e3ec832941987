#include "BmpLayout.h"

#include "BmpFailure.h"
#include "BmpLimits.h"
#include "ByteCursor.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace bmp::detail {
namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12; // OS/2 1.x
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t MasksHeaderSize = 52;      // with red, green and blue masks
constexpr std::uint32_t AlphaMasksHeaderSize = 56; // and the alpha mask
constexpr std::array<std::uint32_t, 6> HeaderSizes{
    CoreHeaderSize, InfoHeaderSize, MasksHeaderSize, AlphaMasksHeaderSize, 108, 124};
static_assert(HeadersSizeAtMost == FileHeaderSize + HeaderSizes.back());
static_assert(FileHeaderSize + InfoHeaderSize + 12 <= HeadersSizeAtMost);

constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionRle8 = 1;
constexpr std::uint32_t CompressionRle4 = 2;
constexpr std::uint32_t CompressionBitFields = 3;

// The fields of any of the header versions that decoding needs, as stored.
struct StoredHeader {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint16_t planes = 0;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = CompressionRgb;
    std::uint32_t colorsUsed = 0;
    ColorMasks masks;
    std::size_t end = 0; // where the palette (or the pixels) may start
};

std::string number(std::int64_t value) {
    return std::to_string(value);
}

void checkSignature(std::span<const std::uint8_t> file) {
    constexpr std::array<std::uint8_t, 2> Signature{'B', 'M'};
    for (std::size_t i = 0; i < std::min(file.size(), Signature.size()); ++i) {
        if (file[i] != Signature[i]) {
            failInvalid("the file does not start with BM");
        }
    }
}

std::uint32_t readPixelOffset(ByteCursor& in) {
    in.skip(2, "the file header");
    in.skip(4, "the file header"); // file size: writers disagree on it, the data itself counts
    in.skip(4, "the file header"); // reserved, an OS/2 hot spot in some files
    return in.u32("the file header");
}

std::uint32_t readHeaderSize(ByteCursor& in) {
    const std::uint32_t size = in.u32("the header size");
    if (std::find(HeaderSizes.begin(), HeaderSizes.end(), size) == HeaderSizes.end()) {
        failInvalid("header size " + number(size) + " is none of 12, 40, 52, 56, 108, 124");
    }
    in.need(size - 4, "the bitmap header");
    return size;
}

void readCoreFields(ByteCursor& in, StoredHeader& header) {
    header.width = in.u16("the core header");
    header.height = in.u16("the core header");
    header.planes = in.u16("the core header");
    header.bitsPerPixel = in.u16("the core header");
}

void readInfoFields(ByteCursor& in, StoredHeader& header) {
    header.width = in.i32("the info header");
    header.height = in.i32("the info header");
    header.planes = in.u16("the info header");
    header.bitsPerPixel = in.u16("the info header");
    header.compression = in.u32("the info header");
    in.skip(4, "the info header"); // image size: follows from the dimensions
    in.skip(8, "the info header"); // pixels per metre: no bearing on the pixels
    header.colorsUsed = in.u32("the info header");
    in.skip(4, "the info header"); // important colours
    if (header.size >= MasksHeaderSize) {
        header.masks.red = in.u32("the colour masks");
        header.masks.green = in.u32("the colour masks");
        header.masks.blue = in.u32("the colour masks");
    }
    if (header.size >= AlphaMasksHeaderSize) {
        header.masks.alpha = in.u32("the alpha mask");
    }
}

// The 40-byte header keeps its three masks in a segment of their own after the header.
void readMaskSegment(ByteCursor& in, StoredHeader& header) {
    header.masks.red = in.u32("the bit-field masks");
    header.masks.green = in.u32("the bit-field masks");
    header.masks.blue = in.u32("the bit-field masks");
    header.end += 12;
}

StoredHeader readStoredHeader(std::span<const std::uint8_t> file, std::uint32_t& pixelOffset) {
    checkSignature(file);
    ByteCursor in(file);
    pixelOffset = readPixelOffset(in);
    StoredHeader header;
    header.size = readHeaderSize(in);
    header.end = FileHeaderSize + header.size;
    if (header.size == CoreHeaderSize) {
        readCoreFields(in, header);
    } else {
        readInfoFields(in, header);
    }
    if (header.size == InfoHeaderSize && header.compression == CompressionBitFields) {
        in = ByteCursor(file, header.end);
        readMaskSegment(in, header);
    }
    return header;
}

bool isIndexed(int bitsPerPixel) {
    return bitsPerPixel <= 8;
}

void checkPlanes(const StoredHeader& header) {
    if (header.planes != 1) {
        failInvalid(number(header.planes) + " planes instead of 1");
    }
}

// JPEG, PNG, Huffman, RLE24, CMYK and the Windows CE alpha bit fields are not taken.
void checkCompression(const StoredHeader& header) {
    if (header.compression > CompressionBitFields) {
        failInvalid("compression " + number(header.compression) + " is not taken");
    }
}

void checkDepth(const StoredHeader& header) {
    constexpr std::array<int, 6> Depths{1, 4, 8, 16, 24, 32};
    const int bits = header.bitsPerPixel;
    if (std::find(Depths.begin(), Depths.end(), bits) == Depths.end()) {
        failInvalid(number(bits) + " bits per pixel");
    }
    if (header.size == CoreHeaderSize && (bits == 16 || bits == 32)) {
        failInvalid("a core header with " + number(bits) + " bits per pixel");
    }
}

// Each compression goes with its own depths; plain pixels with all of them.
Encoding encodingOf(const StoredHeader& header) {
    const int bits = header.bitsPerPixel;
    if (header.compression == CompressionRgb) {
        return isIndexed(bits) ? Encoding::Indexed
               : bits == 24    ? Encoding::Rgb24
                               : Encoding::BitFields;
    }
    if (header.compression == CompressionRle8 && bits == 8) {
        return Encoding::Rle8;
    }
    if (header.compression == CompressionRle4 && bits == 4) {
        return Encoding::Rle4;
    }
    if (header.compression == CompressionBitFields && (bits == 16 || bits == 32)) {
        return Encoding::BitFields;
    }
    failInvalid("compression " + number(header.compression) + " with " + number(bits) +
                " bits per pixel");
}

void checkDimensions(const StoredHeader& header, BitmapLayout& layout) {
    const std::int64_t height = header.height < 0 ? -header.height : header.height;
    if (header.width <= 0 || height == 0) {
        failInvalid("dimensions " + number(header.width) + " x " + number(header.height));
    }
    if (header.width > limits::MaxWidth || height > limits::MaxHeight ||
        header.width * height > limits::MaxPixels) {
        failInvalid("dimensions " + number(header.width) + " x " + number(height) +
                    " beyond the limits");
    }
    layout.width = static_cast<int>(header.width);
    layout.height = static_cast<int>(height);
    layout.topDown = header.height < 0;
    if (layout.topDown && isRunLength(layout)) {
        failInvalid("a run-length encoded picture stored top down");
    }
}

// A mask must be one run of bits within the pixel; masks must not share bits.
void checkMask(std::uint32_t mask, int bitsPerPixel, const char* channel) {
    if (bitsPerPixel == 16 && mask > 0xFFFF) {
        failInvalid(std::string(channel) + " mask outside the 16 bits of a pixel");
    }
    if (mask == 0) {
        return;
    }
    const std::uint32_t run = mask >> std::countr_zero(mask);
    if ((run & (run + 1)) != 0) {
        failInvalid(std::string(channel) + " mask is not one run of bits");
    }
}

void checkMasks(const ColorMasks& masks, int bitsPerPixel) {
    checkMask(masks.red, bitsPerPixel, "red");
    checkMask(masks.green, bitsPerPixel, "green");
    checkMask(masks.blue, bitsPerPixel, "blue");
    checkMask(masks.alpha, bitsPerPixel, "alpha");
    const std::uint32_t shared = (masks.red & masks.green) |
                                 (masks.blue & (masks.red | masks.green)) |
                                 (masks.alpha & (masks.red | masks.green | masks.blue));
    if (shared != 0) {
        failInvalid("colour masks overlap");
    }
}

// Plain 16- and 32-bit pixels have fixed masks; masks in the header count only with bit fields,
// as Windows has it. The fourth byte of a plain 32-bit pixel is unused, so it gives no alpha.
ColorMasks masksInForce(const StoredHeader& header) {
    if (header.compression == CompressionBitFields) {
        return header.masks;
    }
    if (header.bitsPerPixel == 16) {
        return {0x7C00, 0x03E0, 0x001F, 0};
    }
    return {0xFF0000, 0xFF00, 0xFF, 0};
}

// The palette holds the colours stated (all 2^bits when none are), but ends where the pixels
// begin: OS/2 files with shorter palettes exist. Pixels that name a colour past its end are
// rejected when they are decoded.
void placePalette(const StoredHeader& header, BitmapLayout& layout) {
    const std::uint64_t fullSize = std::uint64_t{1} << header.bitsPerPixel;
    if (header.colorsUsed > fullSize) {
        failInvalid("a palette of " + number(header.colorsUsed) + " colours for " +
                    number(header.bitsPerPixel) + " bits per pixel");
    }
    const std::uint64_t stated = header.colorsUsed != 0 ? header.colorsUsed : fullSize;
    layout.paletteOffset = header.end;
    layout.paletteEntrySize = header.size == CoreHeaderSize ? 3 : 4;
    const std::uint64_t room =
        (layout.pixelOffset - layout.paletteOffset) / layout.paletteEntrySize;
    layout.paletteEntries = static_cast<std::size_t>(
        std::min({stated, room, std::uint64_t{limits::MaxPaletteEntries}}));
    if (layout.paletteEntries == 0) {
        failInvalid("no palette before the pixels");
    }
}

void checkPixelOffset(std::uint32_t pixelOffset, const StoredHeader& header,
                      std::uint64_t fileSize) {
    if (pixelOffset < header.end) {
        failInvalid("pixels at " + number(pixelOffset) + ", inside the headers ending at " +
                    number(static_cast<std::int64_t>(header.end)));
    }
    if (pixelOffset > fileSize) {
        failTruncated("pixels at " + number(pixelOffset) + ", past the end of the file");
    }
}

} // namespace

BitmapLayout readLayout(std::span<const std::uint8_t> start, std::uint64_t fileSize) {
    std::uint32_t pixelOffset = 0;
    const StoredHeader header = readStoredHeader(start, pixelOffset);
    checkPlanes(header);
    checkCompression(header);
    checkDepth(header);
    BitmapLayout layout;
    layout.bitsPerPixel = header.bitsPerPixel;
    layout.encoding = encodingOf(header);
    checkDimensions(header, layout);
    if (layout.encoding == Encoding::BitFields) {
        layout.masks = masksInForce(header);
        checkMasks(layout.masks, layout.bitsPerPixel);
    }
    checkPixelOffset(pixelOffset, header, fileSize);
    layout.pixelOffset = pixelOffset;
    if (isIndexed(layout.bitsPerPixel)) {
        placePalette(header, layout);
    }
    return layout;
}

} // namespace bmp::detail
