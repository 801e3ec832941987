/*
 * Builds a deal's key from the version, code, name and number, and refills the coin's bits one
 * hash block at a time.
 */
#include "CodeCoin.h"

#include "CodeText.h"

#include <string>

std::string codeDealKey(std::string_view code, std::string_view name, std::uint32_t deal) {
    std::string key(CodeDealVersion);
    key += '\0';
    key += normaliseCodeText(code);
    key += '\0';
    key += normaliseCodeText(name);
    key += '\0';
    key += std::to_string(deal);
    return key;
}

CodeCoin::CodeCoin(std::string_view key) {
    keyed_.add(key).add(std::string_view("\0", 1));
}

void CodeCoin::nextBlock() {
    // A copy of keyed_ is hashed, so every block extends the same key prefix.
    block_ = Sha256(keyed_).add(std::to_string(nextBlockNumber_)).digest();
    ++nextBlockNumber_;
    drawn_ = 0;
}
