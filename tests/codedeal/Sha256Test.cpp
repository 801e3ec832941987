#include "Sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Example {
    std::string message;
    std::string digest;
};

// The examples published with the standard (FIPS 180), one block and two, and the empty one.
const std::vector<Example> PublishedExamples{
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
     "opqrsmnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, GivesThePublishedDigests) {
    for (const Example& example : PublishedExamples) {
        EXPECT_EQ(hexOf(sha256(example.message)), example.digest)
            << example.message.size() << " bytes";
    }
}

// Pieces cut anywhere, a block's end among them, give the digest of the whole.
TEST(Sha256, GivesTheSameDigestForAMessageFedInPieces) {
    const Example& twoBlocks = PublishedExamples[3];
    for (std::size_t cut = 0; cut <= twoBlocks.message.size(); ++cut) {
        Sha256 hash;
        hash.add(twoBlocks.message.substr(0, cut)).add(twoBlocks.message.substr(cut));
        EXPECT_EQ(hexOf(hash.digest()), twoBlocks.digest) << "cut after " << cut;
    }
}

// The coin hashes the key once and each block number on a copy: asking for a digest neither
// ends the hash nor changes what a copy goes on with.
TEST(Sha256, GoesOnAfterADigestAndInACopy) {
    Sha256 hash;
    hash.add("ab");
    EXPECT_EQ(hexOf(hash.digest()), hexOf(sha256("ab")));
    Sha256 copy = hash;
    copy.add("c");
    EXPECT_EQ(hexOf(copy.digest()), PublishedExamples[0].digest);
    EXPECT_EQ(hexOf(hash.digest()), hexOf(sha256("ab")));
    hash.add("c");
    EXPECT_EQ(hexOf(hash.digest()), PublishedExamples[0].digest);
}

} // namespace
