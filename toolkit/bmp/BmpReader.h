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

// what() is the message shown to the player, in German, UTF-8, without a closing full stop.
class ReadError : public std::runtime_error {
public:
    ReadError(Failure failure, const std::string& message)
        : std::runtime_error(message)
        , failure_(failure) {}
    // detail says in English what exactly was wrong, for tests and debugging; never shown.
    ReadError(Failure failure, const std::string& message, std::string detail)
        : std::runtime_error(message)
        , failure_(failure)
        , detail_(std::move(detail)) {}
    Failure failure() const { return failure_; }
    const std::string& detail() const { return detail_; }

private:
    Failure failure_;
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
