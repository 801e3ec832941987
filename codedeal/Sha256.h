#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 as FIPS 180-4 defines it, fed in pieces. A copy carries on from where the original
// stands, so a common beginning is hashed once and each continuation on a copy.
class Sha256 {
public:
    Sha256& add(std::string_view bytes);
    // The digest of everything added so far; the object can take more afterwards.
    Sha256Digest digest() const;

private:
    using Block = std::array<std::uint8_t, 64>;
    void compress(const Block& block);

    std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    Block pending_{};
    std::size_t pendingBytes_ = 0;
    std::uint64_t totalBytes_ = 0;
};

Sha256Digest sha256(std::string_view bytes);

// Lower-case hexadecimal, as sha256sum writes a digest.
std::string hexOf(const Sha256Digest& digest);
