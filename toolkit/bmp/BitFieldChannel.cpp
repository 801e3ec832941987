/*
 * Works out each mask's shift and maximum once, so that scaling needs one rounded division.
 */
#include "BitFieldChannel.h"

#include <bit>

namespace bmp::detail {

BitFieldChannel::BitFieldChannel(std::uint32_t mask)
    : mask_(mask) {
    if (mask_ != 0) {
        shift_ = std::countr_zero(mask_);
        maximum_ = mask_ >> shift_;
    }
}

std::uint32_t BitFieldChannel::scaled(std::uint32_t pixel) const {
    if (mask_ == 0) {
        return 0;
    }
    const std::uint64_t value = (pixel & mask_) >> shift_;
    // 64 bits keep value × 255 from overflowing; adding half the maximum rounds, so a 5-bit 31
    // gives (7905+15)/31 = 255.
    return static_cast<std::uint32_t>((value * 255 + maximum_ / 2) / maximum_);
}

} // namespace bmp::detail
