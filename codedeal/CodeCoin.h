#pragma once

#include "Sha256.h"

#include <cstdint>
#include <string>
#include <string_view>

// The version of the deal from a code; it begins the key, so that another version deals other
// tables.
inline constexpr std::string_view CodeDealVersion = "quendelhof 1";

// What a deal from a code is made from: "quendelhof 1", the normalised code, the normalised name
// and the deal's number in decimal, each two joined by a zero byte.
std::string codeDealKey(std::string_view code, std::string_view name, std::uint32_t deal);

// A coin whose draws anyone can work out again from the key. Block i is the SHA-256 of the key,
// a zero byte and i in decimal, for i = 0, 1, 2, ...; the draws are the bits of block 0, then of
// block 1 and so on: the 32 bytes of a block in order, each from its lowest bit to its highest.
class CodeCoin {
public:
    explicit CodeCoin(std::string_view key);

    unsigned operator()() {
        if (drawn_ == BitsPerBlock) {
            nextBlock();
        }
        const unsigned bit = block_[drawn_ / 8U] >> (drawn_ % 8U) & 1U;
        ++drawn_;
        return bit;
    }

private:
    static constexpr unsigned BitsPerBlock = 256;
    void nextBlock();

    Sha256 keyed_; // the key and its zero byte, hashed once for every block
    std::uint64_t nextBlockNumber_ = 0;
    Sha256Digest block_{};
    unsigned drawn_ = BitsPerBlock;
};
