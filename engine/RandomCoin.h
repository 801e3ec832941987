#pragma once

#include <cstdint>
#include <random>

// The program's fair coin. Each 64-bit draw of the generator gives 64 coins, one bit each,
// so a shuffle of 32,400 coins costs 507 draws instead of 32,400.
class RandomCoin {
public:
    explicit RandomCoin(std::uint64_t seed)
        : generator_(seed) {}

    unsigned operator()() {
        if (bitsLeft_ == 0) {
            bits_ = generator_();
            bitsLeft_ = 64;
        }
        const unsigned bit = static_cast<unsigned>(bits_ & 1U);
        bits_ >>= 1U;
        --bitsLeft_;
        return bit;
    }

private:
    std::mt19937_64 generator_;
    std::uint64_t bits_ = 0;
    int bitsLeft_ = 0;
};
