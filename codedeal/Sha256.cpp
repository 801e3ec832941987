/*
 * Implements SHA-256 over a streaming buffer. add collects bytes into a 64-byte block and
 * compresses each full block into state_. digest pads a copy and writes its state big-endian, so
 * the running object stays open for more input. sha256 and hexOf are the one-shot and printing
 * helpers.
 */
#include "Sha256.h"

namespace {

constexpr std::array<std::uint32_t, 64> RoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr std::uint32_t rotateRight(std::uint32_t x, unsigned n) {
    // n is 2 to 25 at every call in this file, so neither shift reaches 32.
    return (x >> n) | (x << (32U - n));
}

} // namespace

void Sha256::compress(const Block& block) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t t = 0; t < 16; ++t) {
        // Words are read big-endian: bytes 00 01 02 03 make 0x00010203.
        w[t] = static_cast<std::uint32_t>(block[4 * t]) << 24U |
               static_cast<std::uint32_t>(block[4 * t + 1]) << 16U |
               static_cast<std::uint32_t>(block[4 * t + 2]) << 8U | block[4 * t + 3];
    }
    // The schedule expands 16 words to 64; unsigned addition wraps modulo 2^32 as the algorithm
    // requires.
    for (std::size_t t = 16; t < 64; ++t) {
        const std::uint32_t s0 =
            rotateRight(w[t - 15], 7) ^ rotateRight(w[t - 15], 18) ^ (w[t - 15] >> 3U);
        const std::uint32_t s1 =
            rotateRight(w[t - 2], 17) ^ rotateRight(w[t - 2], 19) ^ (w[t - 2] >> 10U);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    std::uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
    for (std::size_t t = 0; t < 64; ++t) {
        const std::uint32_t s1 = rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25);
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t t1 = h + s1 + choice + RoundConstants[t] + w[t];
        const std::uint32_t s0 = rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t t2 = s0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Adding the block's result into the previous state chains the blocks, so the digest depends
    // on every earlier block.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
    state_[5] += f;
    state_[6] += g;
    state_[7] += h;
}

Sha256& Sha256::add(std::string_view bytes) {
    // totalBytes_ counts every byte added, including those still pending, for the length field.
    totalBytes_ += bytes.size();
    for (const char byte : bytes) {
        pending_[pendingBytes_++] = static_cast<std::uint8_t>(byte);
        if (pendingBytes_ == pending_.size()) {
            compress(pending_);
            pendingBytes_ = 0;
        }
    }
    return *this;
}

// The message is padded with a 1 bit, zeros, and its length in bits as a big-endian 64-bit
// number, to a whole number of blocks.
Sha256Digest Sha256::digest() const {
    Sha256 last = *this;
    // The length is taken from this object before padding is added to the copy, so it counts only
    // message bytes.
    const std::uint64_t bits = totalBytes_ * 8U;
    constexpr std::size_t LengthAt = 56;
    last.add(std::string_view("\x80", 1));
    // If the 0x80 byte leaves more than 56 bytes pending, the zeros fill and compress that block
    // and continue to 56 in the next one; 60 message bytes pad to 128.
    while (last.pendingBytes_ != LengthAt) {
        last.add(std::string_view("\0", 1));
    }
    std::string length(8, '\0');
    for (std::size_t i = 0; i < 8; ++i) {
        length[i] = static_cast<char>(bits >> (56U - 8U * i));
    }
    last.add(length);
    Sha256Digest digest{};
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            // Each state word gives four digest bytes, high byte first.
            digest[4 * i + j] = static_cast<std::uint8_t>(last.state_[i] >> (24U - 8U * j));
        }
    }
    return digest;
}

Sha256Digest sha256(std::string_view bytes) {
    return Sha256().add(bytes).digest();
}

std::string hexOf(const Sha256Digest& digest) {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) {
        // High nibble first, so the byte 0x3f becomes "3f".
        hex += Digits[byte >> 4U];
        hex += Digits[byte & 0xfU];
    }
    return hex;
}
