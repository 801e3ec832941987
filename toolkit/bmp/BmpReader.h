#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A strict reader of Windows bitmap files. Plain C++, so it can be fuzzed on its own.
namespace bmp {

// The only three ways reading a bitmap can fail.
enum class Failure {
    CannotOpen, // the file cannot be opened (missing, a directory, a FIFO, a device, no access)
    Invalid,    // not a Windows bitmap, or an encoding this reader does not take
    Truncated,  // the file ends before its data does
};

// A bitmap that cannot be read: the kind of failure, the file name as it was passed (empty when
// decoding bytes in memory) and, in English, what exactly was wrong, for tests, fuzzing and
// debugging. what() is the name and the detail. The reader has no texts for the player: the
// caller turns the failure into those.
class ReadError : public std::runtime_error {
public:
    ReadError(Failure failure, std::string fileName, std::string detail)
        : std::runtime_error(fileName.empty() ? detail : fileName + ": " + detail)
        , failure_(failure)
        , fileName_(std::move(fileName))
        , detail_(std::move(detail)) {}
    Failure failure() const { return failure_; }
    const std::string& fileName() const { return fileName_; }
    const std::string& detail() const { return detail_; }

private:
    Failure failure_;
    std::string fileName_;
    std::string detail_;
};

// Decoded pixels, top row first, each 0xAARRGGBB. An empty file gives a 0 x 0 picture.
// Alpha comes only from an explicit alpha mask (the 56-, 108- and 124-byte headers with bit
// fields); everything else is opaque (0xFF), including the unused fourth byte of plain 32-bit
// pixels, which Windows itself ignores. Channels narrower or wider than 8 bits are scaled to
// 0..255 with rounding, so a full 5-bit red is 255, not 248.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool monochrome = false; // 1 bit per pixel: transparency then uses white
};

Picture decodeBmp(std::span<const std::uint8_t> bytes);
Picture readBmpFile(const std::string& name);

} // namespace bmp
