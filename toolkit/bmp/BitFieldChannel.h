#pragma once

#include "BmpLayout.h"

#include <cstdint>

namespace bmp::detail {

// One colour channel of a bit-field pixel, scaled from its own width to 0..255 with rounding:
// plain shifting would make a full 5-bit channel 248, not white. Channels wider than 8 bits
// are scaled down the same way. A channel without bits is 0.
class BitFieldChannel {
public:
    explicit BitFieldChannel(std::uint32_t mask);
    bool present() const { return mask_ != 0; }
    std::uint32_t scaled(std::uint32_t pixel) const;

private:
    std::uint32_t mask_;
    int shift_ = 0;
    std::uint32_t maximum_ = 0;
};

// A whole pixel: without an alpha mask the pixel is opaque.
class BitFieldPixel {
public:
    explicit BitFieldPixel(const ColorMasks& masks)
        : red_(masks.red)
        , green_(masks.green)
        , blue_(masks.blue)
        , alpha_(masks.alpha) {}
    std::uint32_t argb(std::uint32_t pixel) const {
        const std::uint32_t alpha = alpha_.present() ? alpha_.scaled(pixel) : 0xFF;
        return alpha << 24 | red_.scaled(pixel) << 16 | green_.scaled(pixel) << 8 |
               blue_.scaled(pixel);
    }

private:
    BitFieldChannel red_;
    BitFieldChannel green_;
    BitFieldChannel blue_;
    BitFieldChannel alpha_;
};

} // namespace bmp::detail
