#include "CodeCoin.h"
#include "Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(CodeDealKey, JoinsTheVersionTheNormalisedTextsAndTheDealByZeroBytes) {
    EXPECT_EQ(codeDealKey("  Eberesche ", "GRAU  WOLF", 12),
              "quendelhof 1\0eberesche\0grau wolf\0"s + "12");
    EXPECT_EQ(codeDealKey("Öl", "Ä", 4294967295), "quendelhof 1\0öl\0ä\0"s + "4294967295");
}

// Block i is the digest of the key, a zero byte and i in decimal; each block's bytes are drawn
// in order, each byte from its lowest bit. Far enough for a whole shuffle, so past the blocks
// with two and three digits.
TEST(CodeCoin, DrawsTheBitsOfTheBlocksInOrder) {
    const std::string key = codeDealKey("Eberesche", "Grauwolf", 1);
    CodeCoin coin(key);
    constexpr int BlocksOfAShuffle = 127;
    for (int block = 0; block < BlocksOfAShuffle; ++block) {
        const Sha256Digest bytes = sha256(key + '\0' + std::to_string(block));
        for (std::size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
            const unsigned expected = bytes[bit / 8] >> (bit % 8) & 1U;
            ASSERT_EQ(coin(), expected) << "block " << block << ", bit " << bit;
        }
    }
}

} // namespace
