// The program's SHA-256 against coreutils' sha256sum, an implementation of its own, on messages
// of every length around the padding's limits, on random bytes and on the coin's own blocks.
#include "CodeCoin.h"
#include "Sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> messages() {
    std::mt19937 bytes(20261216);
    std::vector<std::string> all;
    // Every length up to three blocks and a little more: the padding takes one block or two.
    for (std::size_t length = 0; length <= 200; ++length) {
        std::string message(length, '\0');
        for (char& byte : message) {
            byte = static_cast<char>(bytes());
        }
        all.push_back(message);
    }
    all.emplace_back(100000, '\xFF');
    const std::string key = codeDealKey("Eberesche", "Grauwolf", 1);
    for (const int block : {0, 9, 10, 99, 100, 126}) {
        all.push_back(key + '\0' + std::to_string(block));
    }
    return all;
}

// The digests sha256sum gives the files, by file name.
std::map<std::string, std::string> digestsBySha256sum(const fs::path& folder) {
    const std::string command = "cd '" + folder.string() + "' && sha256sum --binary m*";
    FILE* pipe = popen(command.c_str(), "r");
    std::map<std::string, std::string> digests;
    if (pipe == nullptr) {
        return digests;
    }
    char hex[65];
    char name[64];
    while (std::fscanf(pipe, "%64s *%63s", hex, name) == 2) {
        digests[name] = hex;
    }
    EXPECT_EQ(pclose(pipe), 0) << "sha256sum failed";
    return digests;
}

TEST(Sha256, AgreesWithSha256sum) {
    std::string pattern = (fs::temp_directory_path() / "sha256-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const std::vector<std::string> all = messages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        std::ofstream(folder / ("m" + std::to_string(i)), std::ios::binary) << all[i];
    }
    const std::map<std::string, std::string> theirs = digestsBySha256sum(folder);
    fs::remove_all(folder);
    ASSERT_EQ(theirs.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(hexOf(sha256(all[i])), theirs.at("m" + std::to_string(i)))
            << "message " << i << ", " << all[i].size() << " bytes";
    }
}

} // namespace
