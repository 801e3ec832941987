#pragma once

#include "BmpFailure.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace bmp::detail {

// Little-endian reads from a file held in memory. Every read first checks that the bytes are
// there; a read past the end is the file ending too early, named by what was being read.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes, std::size_t position = 0)
        : bytes_(bytes)
        , position_(position) {}

    std::size_t remaining() const {
        return position_ < bytes_.size() ? bytes_.size() - position_ : 0;
    }

    void need(std::size_t count, const char* what) const {
        if (count > remaining()) {
            failTruncated(std::string("file ends inside ") + what);
        }
    }
    std::uint8_t u8(const char* what) {
        need(1, what);
        return bytes_[position_++];
    }
    std::uint16_t u16(const char* what) {
        need(2, what);
        const auto value =
            static_cast<std::uint16_t>(bytes_[position_] | bytes_[position_ + 1] << 8);
        position_ += 2;
        return value;
    }
    std::uint32_t u32(const char* what) {
        need(4, what);
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = value << 8 | bytes_[position_ + static_cast<std::size_t>(i)];
        }
        position_ += 4;
        return value;
    }
    std::int32_t i32(const char* what) { return static_cast<std::int32_t>(u32(what)); }
    std::span<const std::uint8_t> take(std::size_t count, const char* what) {
        need(count, what);
        const auto taken = bytes_.subspan(position_, count);
        position_ += count;
        return taken;
    }
    void skip(std::size_t count, const char* what) { take(count, what); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_;
};

} // namespace bmp::detail
