#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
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
        : std::runtime_error(message), failure_(failure) {}
    Failure failure() const { return failure_; }

private:
    Failure failure_;
};

// Decoded pixels, top row first, each 0xAARRGGBB. An empty file gives a 0 x 0 picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool monochrome = false; // 1 bit per pixel: transparency then uses white
};

Picture decodeBmp(std::span<const std::uint8_t> bytes);
Picture readBmpFile(const std::string& name);

} // namespace bmp
